#pragma once

#include <string>
#include <vector>

#include "game/core/NumberSet.h"

/// A kind of building: how it fights and which stat buffs reach it.
struct BuildingData {
    /// Ends in "_1"; the names of the higher grades end in "_2" and "_3".
    std::string nameTextID;
    /// "Unit" or "Attack".
    std::string actionType;
    /// Seconds between two actions.
    float spawnDelay = 0;
    std::string hitEffectType;
    std::string damageTextType;
    std::string attackSound;
    std::string projectileHitSound;
    std::string buffTarget;
    /// The unit of each grade; empty for a building that attacks by itself.
    std::vector<std::string> unitIDArray;
};

/// The damage and price curve of one place in a city's building order.
struct BuildingUpgradeData {
    NumberSet BaseDps;
    NumberSet baseNextUpgradeCoin;
    /// The growth of the price per level.
    float upgradeValue = 0;
};

/// A damage multiplier that a building can buy from some level on.
struct BuildingBoostData {
    std::string boostID;
    std::string buildingID;
    int level = 0;
    std::string nameTextID;
    float boostValue = 0;
    float costFactor = 0;
    bool gradeUp = false;
    /// The level of the building's previous boost; 0 for its first.
    int lastLevel = 0;

    std::string GetDescText() const;
};

/// What a building sends out at one grade.
struct UnitData {
    std::string buildingID;
    std::string nameTextID;
    float damageRandomPercent = 0;
    float moveSpeed = 0;
    int attackCount = 0;
    /// Seconds from spawning until the unit moves.
    float spawnDelay = 0;
    std::string spawnEffectType;
    std::string hitEffectType;
    std::string damageTextType;
    std::string startSound;
    std::string attackSound;
    std::string projectileHitSound;
};
