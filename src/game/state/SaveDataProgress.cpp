/*
 * Records the player's progress in tutorials, achievements, dungeons and statistics. Achievement
 * and dungeon records are created when first asked for, and the other dungeon methods do nothing
 * until AddDungeon has made the record. These methods change memory only; writing the sections is
 * left to the Save methods.
 */
#include <algorithm>

#include "game/core/ListUtils.h"
#include "game/core/MetaData.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

bool SaveData::IsFinishedTutorial(std::string_view id) const {
    // The time-travel tutorial has two entrances, and either one counts.
    if (id == MetaData::k_TutorialID_TimeTravel && Contains(m_Tutorial, "Tutorial_TimeTravel_1")) return true;
    return Contains(m_Tutorial, id);
}

void SaveData::AddFinishedTutorial(std::string_view id) {
    AddOnce(m_Tutorial, id);
}

std::shared_ptr<AchievementSave> SaveData::GetAchievement(std::string_view achievementID) {
    if (auto stored = m_Achievements.GetOrDefault(achievementID)) return stored;
    if (!GameData::Instance().achievements.contains(achievementID)) return nullptr;
    // The new record is stored as well as returned, so later calls share the same object. An ID
    // missing from the table gives null and leaves no record behind.
    return m_Achievements[achievementID] = std::make_shared<AchievementSave>(achievementID);
}

void SaveData::AddAllAchievements() {
    for (const auto& [id, data] : GameData::Instance().achievements) GetAchievement(id);
}

bool SaveData::ExistClearedAchievements() const {
    return std::ranges::any_of(m_Achievements, [](const auto& entry) { return entry.second->canReceiveReward(); });
}

bool SaveData::ContainsDungeon(std::string_view dungeonID) const {
    return m_Dungeons.contains(dungeonID);
}

std::shared_ptr<DungeonSave> SaveData::AddDungeon(std::string_view dungeonID) {
    // The reference points into the map, so filling it in below also stores the record. An
    // existing dungeon keeps its level and deck.
    std::shared_ptr<DungeonSave>& dungeon = m_Dungeons[dungeonID];
    if (!dungeon) {
        dungeon = std::make_shared<DungeonSave>();
        dungeon->level = 1;
        dungeon->kaijuCardIDList.resize(CitySave::k_DeckSize);
    }
    return dungeon;
}

void SaveData::IncreaseDungeonLevel(std::string_view dungeonID) {
    const auto dungeon = m_Dungeons.GetOrDefault(dungeonID);
    // The table is consulted only for a dungeon that has a record, and the level stops at that
    // dungeon's maxLevel.
    if (dungeon && dungeon->level < GameData::Instance().dungeons.at(dungeonID)->maxLevel) ++dungeon->level;
}

bool SaveData::AddDungeonBuff(std::string_view dungeonID, std::string_view buffType) {
    const auto dungeon = m_Dungeons.GetOrDefault(dungeonID);
    // False means either that the dungeon has no record or that AddOnce did not add the buff.
    return dungeon && AddOnce(dungeon->buffIDList, buffType);
}

void SaveData::RemoveDungeonBuffs(std::string_view dungeonID) {
    if (const auto dungeon = m_Dungeons.GetOrDefault(dungeonID)) dungeon->buffIDList.clear();
}

double SaveData::GetStatistics(std::string_view key) {
    // The lookup goes through operator[], which is why this getter is not const.
    return m_Statistics[key];
}

void SaveData::SetStatistics(std::string_view key, double value) {
    m_Statistics[key] = value;
}

double SaveData::GetTimeTravelStatistics(std::string_view key) {
    return m_TimeTravelStatistics[key];
}

void SaveData::SetTimeTravelStatistics(std::string_view key, double value) {
    m_TimeTravelStatistics[key] = value;
}
