#pragma once

#include <string>
#include <vector>

/// A movie dungeon's own deck, hero and progress.
struct DungeonSave {
    /// One card id per slot; a free slot is empty.
    std::vector<std::string> kaijuCardIDList;
    /// The buffs bought and not yet used up, by stat key.
    std::vector<std::string> buffIDList;
    std::string heroID;
    /// The highest level unlocked.
    int level = 0;
};
