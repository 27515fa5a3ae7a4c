/*
 * Reports the dungeon that is being played from the static state in Dungeon, and the stored level,
 * deck, hero and buffs of a given dungeon from the save. Lists leave as one line of text.
 */
#include "game/state/Dungeon.h"
#include "tools/playtest/Value.h"
#include "tools/playtest/values/LoadedSave.h"

namespace {
std::shared_ptr<DungeonSave> Record(const std::string& dungeonID) {
    if (!LoadedSave().ContainsDungeon(dungeonID)) throw Value::Unavailable("the dungeon has no record yet");
    return LoadedSave().GetDungeon(dungeonID);
}

// Joins with blanks and writes an empty item as "-", so that positions stay readable: "a", "", "b"
// becomes "a - b". The dash also keeps the separator test right after an empty first item. An
// empty list gives empty text.
std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : " ") + (item.empty() ? "-" : item);
    return text;
}

const Value k_Tickets("save.ticket", [] { return LoadedSave().ticket(); });
const Value k_InDungeon("dungeon.running", [] { return Dungeon::isDungeon; });
const Value k_DungeonID("dungeon.id", [] { return Dungeon::dungeonID; });
const Value k_Monster("dungeon.monster", [] { return Dungeon::GetCurrentMonsterIdx(); });
const Value k_DungeonLevel("dungeon.level.", [](const std::string& id) { return Record(id)->level; });
const Value k_DungeonDeck("dungeon.deck.", [](const std::string& id) { return Joined(Record(id)->kaijuCardIDList); });
const Value k_DungeonHero("dungeon.hero.", [](const std::string& id) { return Record(id)->heroID; });
const Value k_DungeonBuffs("dungeon.buffs.", [](const std::string& id) { return Joined(Record(id)->buffIDList); });
}  // namespace
