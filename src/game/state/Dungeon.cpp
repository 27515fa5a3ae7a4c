/*
 * Holds the static state of a dungeon run and tells which dungeons are open. Progress sits in
 * `dungeonSets`, and the level, monster and city accessors work on the entry that `dungeonID`
 * names, so that id has to be right before they are called. Without an entry, reads give defaults
 * and writes do nothing. Buffs take another path: their ids come from the save and their amounts
 * from the tables, and they end up in the stat table.
 */
#include "game/state/Dungeon.h"

#include <algorithm>

#include "game/core/ListUtils.h"
#include "game/core/MetaData.h"
#include "game/core/RulesHost.h"
#include "game/core/Stats.h"
#include "game/state/Amounts.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

namespace {

/// A buff's id is also its key in the stat table.
struct DungeonBuff {
    std::string_view id;
    std::string_view percentKey;
};

constexpr DungeonBuff k_Buffs[] = {
    {Stats::Key::DamageByCard, MetaData::k_ConstantID_MovieDungeonBuff_DamagePercent},
    {Stats::Key::CriticalRate, MetaData::k_ConstantID_MovieDungeonBuff_CriticalRatePercent},
    {Stats::Key::SpawnSpeedByCard, MetaData::k_ConstantID_MovieDungeonBuff_SpeedUpPercent},
};

// An id that `k_Buffs` does not list is skipped, and one stored twice is applied twice. A table
// value of 25 reaches `apply` as 0.25. `GetDungeon` makes a missing record, so its result needs no
// null test.
void ForEachSavedBuff(auto apply) {
    for (const std::string& id : Save().GetDungeon(Dungeon::dungeonID)->buffIDList) {
        const auto* buff = std::ranges::find(k_Buffs, id, &DungeonBuff::id);
        if (buff != std::end(k_Buffs)) apply(id, PercentToFraction(GameData::Constant(buff->percentKey)));
    }
}

// The pointer leads into `dungeonSets` itself, so it must not be kept across `ClearDungeonSet`.
DungenSet* CurrentSet() {
    const auto found = Dungeon::dungeonSets.find(Dungeon::dungeonID);
    return found == Dungeon::dungeonSets.end() ? nullptr : &found->second;
}

}  // namespace

std::string Dungeon::dungeonID = MetaData::k_DungeonID_OstrelIsland;
std::string Dungeon::cityID = MetaData::k_CityID_Tokyo;

const DungeonData& Dungeon::data() {
    return *GameData::Instance().dungeons.at(dungeonID);
}

void Dungeon::ResetRun() {
    isDungeon = false;
    dungeonID = MetaData::k_DungeonID_OstrelIsland;
    cityID = MetaData::k_CityID_Tokyo;
    isAfterDungeon = false;
    gainCostume = false;
    // Only the two ids are carried over; the member defaults put the level back to 1 and the
    // monster index to 0.
    for (auto& [id, set] : dungeonSets) set = {set.DungeonID, set.CityID};
}

void Dungeon::ClearDungeonSet() {
    dungeonSets.clear();
}

void Dungeon::AddDungeonSet(std::string_view id, std::string_view city) {
    dungeonSets.Add(id, {std::string(id), std::string(city)});
}

bool Dungeon::IsContainsDungenFromSet() {
    return CurrentSet() != nullptr;
}

DungenSet Dungeon::GetDungenSet() {
    return dungeonSets.GetOrDefault(dungeonID);
}

int Dungeon::GetCurrentLevel() {
    return GetDungenSet().Level;
}

void Dungeon::SetCurrentLevel(int level) {
    if (DungenSet* set = CurrentSet()) set->Level = level;
}

int Dungeon::GetCurrentMonsterIdx() {
    return GetDungenSet().MonsterIdex;
}

void Dungeon::IncreaseMonsterIdx() {
    if (DungenSet* set = CurrentSet()) ++set->MonsterIdex;
}

void Dungeon::ResetMonsterIdx() {
    if (DungenSet* set = CurrentSet()) set->MonsterIdex = 0;
}

std::string Dungeon::GetCurrentCity() {
    const DungenSet* set = CurrentSet();
    return set ? set->CityID : MetaData::k_CityID_Tokyo;
}

bool Dungeon::isDungeonLastMonster() {
    // With five monsters, index 4 is the last. The signed size matters for an empty list: the
    // bound becomes -1 rather than wrapping, and index 0 already counts as last.
    return GetCurrentMonsterIdx() >= std::ssize(data().monsterIDList) - 1;
}

DayOfWeek Dungeon::debugWeek() {
    // The first answer is kept, so the weekday does not move on at midnight.
    if (!m_DebugWeek) m_DebugWeek = DateTime::Now().dayOfWeek();
    return *m_DebugWeek;
}

bool Dungeon::IsDungeonOpened(std::string_view id, DateTime utc) {
    if (cheatAllWeekClose) return false;
    const auto dungeon = GameData::Instance().dungeons.GetOrDefault(id);
    // An id missing from the tables stays closed even under this cheat.
    if (dungeon && cheatAllWeekOpen) return true;
    // The local day decides: at UTC+9, Sunday 20:00 UTC is already Monday 05:00, so Monday's
    // dungeons are open.
    return dungeon && Contains(dungeon->dayOfWeekList, utc.ToLocalTime().dayOfWeek());
}

std::vector<std::string> Dungeon::FindOpenedDungeonList(DateTime utc) {
    if (cheatAllWeekClose) return {};
    // Under the open-all cheat the single test says open, while the list follows the chosen weekday.
    const DayOfWeek weekday = cheatAllWeekOpen ? debugWeek() : utc.ToLocalTime().dayOfWeek();
    std::vector<std::string> ids = GameData::Instance().dungeons.keys();
    std::erase_if(ids, [&](const std::string& id) {
        return !Contains(GameData::Instance().dungeons.at(id)->dayOfWeekList, weekday);
    });
    return ids;
}

void Dungeon::CheatMaxLevel() {
    const int choice = static_cast<int>(debugMaxLevelSelectDungeon);
    if (debugMaxLevelSelectDungeon == MovieDungeon::None) return;
    for (int index = 0; index < static_cast<int>(std::size(k_CheatDungeons)); ++index) {
        // `Sunday` has the value 2 and lets only index 2 through. `ALL` is -1 and matches no
        // index, so the second test is what admits the whole list.
        if (choice != index && debugMaxLevelSelectDungeon != MovieDungeon::ALL) continue;
        const auto data = GameData::Instance().dungeons.GetOrDefault(k_CheatDungeons[index]);
        if (data) Save().GetDungeon(k_CheatDungeons[index])->level = data->maxLevel;
    }
}

void Dungeon::ApplyBuffs() {
    ForEachSavedBuff([](const std::string& key, double amount) { Stats::Instance().Add(key, amount); });
    RulesHost::Instance().UpdateDungeonBuffIcons(true);
}

void Dungeon::FinishBuffs() {
    // The amounts are worked out anew, not remembered from `ApplyBuffs`. If `dungeonID` or the
    // saved buff list changes between the two calls, what is removed no longer matches what was
    // added.
    ForEachSavedBuff([](const std::string& key, double amount) { Stats::Instance().Remove(key, amount); });
    RulesHost::Instance().UpdateDungeonBuffIcons(false);
}
