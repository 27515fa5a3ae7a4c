/*
 * Handles expiry times, timed options and the time travel that restarts a run. The reward and the
 * stage statistics depend on the cities and counters of the old run, so
 * TimeShardRewardByTimeTravel and ResetByTimeTravelStatistics must be called before
 * ResetByTimeTravel clears them.
 */
#include "game/core/MetaData.h"
#include "game/core/Stats.h"
#include "game/state/Amounts.h"
#include "game/state/SaveData.h"
#include "game/state/SaveDataWalletEntry.h"
#include "game/tables/GameData.h"

DateTime SaveData::GetExpireTime(std::string_view key) const {
    return m_Core.expireTimes.GetOrDefault(key);
}

void SaveData::SetExpireTime(std::string_view key, DateTime value) {
    m_Core.expireTimes[key] = value;
}

bool SaveData::ContainsUseTimeOption(std::string_view id) const {
    return m_UseTimeOptions.contains(id);
}

std::optional<DateTime> SaveData::GetUseTimeOption(std::string_view id) const {
    if (!ContainsUseTimeOption(id)) return std::nullopt;
    return m_UseTimeOptions.at(id);
}

void SaveData::AddUseTimeOption(std::string_view id, DateTime time) {
    m_UseTimeOptions[id] = time;
}

void SaveData::ClearUseTimeOption(std::string_view id) {
    m_UseTimeOptions.erase(id);
}

void SaveData::AllClearUseTimeOption() {
    m_UseTimeOptions.clear();
}

// With 20 and 10 kills, factors 3 and 4, and 50 stages, the sum is 100, times 50 is 5000, taken as
// a percentage is 50, and a bonus of 1.5 makes 75. Without kills or stages the reward is zero.
int64_t SaveData::TimeShardRewardByTimeTravel() {
    const double titleMonsters = GetTimeTravelStatistics(MetaData::k_Statistics_TorvanaxDie);
    const double bosses = GetTimeTravelStatistics(MetaData::k_Statistics_BossDie);
    const double kills = titleMonsters * GameData::Constant(MetaData::k_ConstantID_TimeShard_TorvanaxDieFactor) +
                         bosses * GameData::Constant(MetaData::k_ConstantID_TimeShard_BossDieFactor);
    return TruncateAmount(PercentToFraction(kills * GetTotalCityStages()) *
                          Stats::Instance().Get(Stats::Key::TimeshardBonus));
}

void SaveData::ResetByTimeTravelStatistics() {
    for (const auto& [cityID, saved] : m_Cities) {
        const std::string key = MetaData::k_Statistics_StagePrefix + cityID;
        // Only keys already present are zeroed, so unplayed cities get no entry.
        if (m_Statistics.contains(key)) SetStatistics(key, 0);
    }
}

void SaveData::ResetByTimeTravel() {
    const WalletEntry entry(*this, "ResetByTimeTravel");
    RestartProgress();
    // This must run before the time travel statistics are cleared, because totalCitizen may still
    // have to fetch its count from them.
    m_Core.settler = totalCitizen();
    m_Cities.clear();
    m_TimeTravelStatistics.clear();
    m_Dungeons.clear();
    OpenFirstCity();
    // Cards and heroes stay owned and only lose their place in a city.
    UnsetAllCardCity();
    UnsetAllHeroCity();
    m_Areas.clear();
    AddAreas();
    m_LevelRewards.clear();
    nextCityID.clear();
}

// Shared by a new game and a time travel, so it must leave alone whatever a time travel lets the
// player keep, such as Rodad or moonstones.
void SaveData::RestartProgress() {
    const WalletEntry entry(*this, "RestartProgress");
    m_Core.coin = {};
    m_Core.exp = 0;
    m_Core.level = 1;
    m_Core.survivor = 0;
    m_Core.maxMana = MetaData::k_InitialMaxMana;
}
