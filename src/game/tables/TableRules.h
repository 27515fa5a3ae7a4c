#pragma once

#include <string>
#include <vector>

struct GameTables;

/// A row that parses but that the game could not play with.
struct TableFault {
    std::string sheet;
    /// The id of the row, or of the city or building whose rows are at fault.
    std::string row;
    std::string problem;
};

/// Checks what parsing cannot: that the rows hold what the game takes for granted, and that the ids which it derives
/// from them exist. Columns that simply name a text or a row are checked on the sources, by check-content.
std::vector<TableFault> FindTableFaults(const GameTables& tables);
