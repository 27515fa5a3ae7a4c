// The tables hold what the game takes for granted.

#include <algorithm>

#include <fmt/format.h>

#include "game/tables/GameData.h"
#include "game/tables/TableRules.h"
#include "tools/check_content/Check.h"

namespace {
bool NamesARow(std::string_view column) {
    constexpr std::string_view k_Columns[] = {"id", "name", "index", "level", "order", "day"};
    return column.ends_with("ID") || std::ranges::count(k_Columns, column) > 0;
}

/// The first source row that goes by the fault's id; a row that is missing has only its sheet.
std::string LocationOf(const Content& content, const TableFault& fault) {
    for (const TableRow& row : content.Rows(fault.sheet)) {
        const auto holdsID = [&](const auto& cell) { return NamesARow(cell.first) && cell.second == fault.row; };
        if (std::ranges::any_of(row.cells, holdsID)) return row.location;
    }
    return "content/tables/" + fault.sheet;
}

const ContentCheck k_TablesKeepTheRules([](const Content& content, Findings& findings) {
    // A failed parse is reported already, and half the tables would break every rule.
    if (!GameData::Instance().isLoaded()) return;
    for (const TableFault& fault : FindTableFaults(GameData::Instance())) {
        findings.Add(LocationOf(content, fault), fmt::format("{}: {}", fault.row, fault.problem));
    }
});
}  // namespace
