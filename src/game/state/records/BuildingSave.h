#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/DateTime.h"
#include "game/core/NumberSet.h"

struct BuildingBoostData;
struct BuildingData;
struct BuildingUpgradeData;

/// What the player has bought for one building, and the price, damage and speed that follow from it.
/// The formulas use the current city's row, or the dungeon's during a run.
class BuildingSave {
public:
    std::string buildingID;
    /// The place in the city's building order, which chooses the row of the upgrade curve.
    int buildingIndex = 0;
    /// 0 while it is only a building site.
    int level = 0;
    int grade = 0;
    /// Damage of one action before the stat multipliers.
    NumberSet reward;
    /// Seconds per action.
    float speed = 0;
    /// Price of the next level.
    NumberSet cost;
    DateTime startTime;
    /// Empty when no boost is left.
    std::string nextBoostID;
    std::vector<std::string> boostIDList;

    const BuildingData& data() const;
    const BuildingUpgradeData& upgradeData() const;
    /// Null when no boost is left.
    const BuildingBoostData* nextBoost() const;
    /// The level of the next boost is reached, so it is on offer in place of further levels.
    bool isBoostReady() const;
    /// From 0 at the previous boost's level to 1 at the next one's; 1 when no boost is left.
    float boostProgress() const;

    NumberSet damageMultiplier() const;
    NumberSet damageMultiplierByCard() const;
    double speedMultiplier() const;
    double speedMultiplierByCard() const;
    NumberSet damage() const;
    NumberSet dps() const;
    NumberSet CalculateDps(int atLevel) const;
    float criticalRate() const;
    float criticalDamageRate() const;

    /// Recomputes `speed`, `cost` and `reward`, and raises onChangeBuildingStat.
    void UpdateStats();
    void IncreaseLevel(int levelUpCount);
    void IncreaseGrade();
    /// Leaves `nextBoostID` and `grade` to the caller.
    void AddBoost(std::string_view boostID);
    void ApplyBoost(std::string_view boostID);
    /// Rebuilds the boosts' multiplier after a load.
    void InitBoost();

private:
    NumberSet BaseDps(int atLevel) const;
    NumberSet DungeonDps() const;

    float m_BoostDamageMultiplier = 1;
};
