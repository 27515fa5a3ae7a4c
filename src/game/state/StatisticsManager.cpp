/*
 * Changes the player's counters through the save, writing them out at once. The two Increase
 * methods read the old value and hand the sum to their setter, and a change to a total also raises
 * onChanged. Every changing method first asks IsSaveLoaded, while the getters read the save
 * directly.
 */
#include "game/state/StatisticsManager.h"

#include "game/core/MetaData.h"
#include "game/core/RulesHost.h"
#include "game/state/SaveData.h"

namespace {

/// A change made before the save is loaded would be written over the stored statistics.
bool IsSaveLoaded() {
    return SaveData::hasInstance() && Save().isLoaded();
}

}  // namespace

DEFINE_COMPONENT(StatisticsManager)

double StatisticsManager::GetStatistics(std::string_view key) const {
    return Save().GetStatistics(key);
}

void StatisticsManager::IncreaseStatistics(std::string_view key, double value) {
    // The setter has its own check, but GetStatistics already reads the save before it is reached.
    if (IsSaveLoaded()) SetStatistics(key, GetStatistics(key) + value);
}

void StatisticsManager::SetStatistics(std::string_view key, double value) {
    if (!IsSaveLoaded()) return;
    Save().SetStatistics(key, value);
    Save().SaveStatistics();
    // Raised after the save is written, so listeners run with the new total already stored.
    onChanged.Raise(std::string(key), value);
}

double StatisticsManager::GetTimeTravelStatistics(std::string_view key) const {
    return Save().GetTimeTravelStatistics(key);
}

void StatisticsManager::IncreaseTimeTravelStatistics(std::string_view key, double value) {
    if (IsSaveLoaded()) SetTimeTravelStatistics(key, GetTimeTravelStatistics(key) + value);
}

void StatisticsManager::SetTimeTravelStatistics(std::string_view key, double value) {
    if (!IsSaveLoaded()) return;
    Save().SetTimeTravelStatistics(key, value);
    Save().SaveTimeTravelStatistics();
}

void StatisticsManager::IncreaseMonsterDie() {
    const RulesHost& host = RulesHost::Instance();
    std::string_view key = MetaData::k_Statistics_WaveDie;
    // Torvanax is tested before the boss and wins if both are reported; with neither, the kill
    // counts as a wave's.
    if (host.isTorvanaxOnField()) {
        key = MetaData::k_Statistics_TorvanaxDie;
    } else if (host.isBossOnField()) {
        key = MetaData::k_Statistics_BossDie;
    }
    IncreaseStatistics(key, 1);
    IncreaseTimeTravelStatistics(key, 1);
}

void StatisticsManager::ResetByTimeTravel() {
    if (!IsSaveLoaded()) return;
    Save().ResetByTimeTravelStatistics();
    Save().SaveStatistics();
}
