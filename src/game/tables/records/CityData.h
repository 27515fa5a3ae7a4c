#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/NumberSet.h"
#include "game/core/OrderedMap.h"

/// The premium price of a building's first grade-up, and of every later one.
struct BuildingGradeUpCostData {
    int first = 0;
    int second = 0;
};

/// A city: its place on the world map, its difficulty, its buildings and what attacks it.
struct CityData {
    std::string nameTextID;
    std::string countryNameTextId;
    std::string cityCode;
    /// The sprite key of the flag.
    std::string countryCode;
    bool showInfoLeft = false;
    std::string longitude;
    std::string latitude;
    float utcOffset = 0;
    bool use = false;
    bool showOnEarth = false;
    /// Without waves every stage is a boss.
    bool useWave = false;
    bool useTorvanax = false;
    int64_t openLevel = 0;
    int64_t bossExp = 0;
    int64_t torvanaxExp = 0;
    NumberSet dispatchCost;
    NumberSet buildCostAdd;
    NumberSet buildCostMultiply;
    NumberSet rewardAdd;
    /// The factor on the damage of the city's buildings.
    NumberSet rewardMultiply;
    NumberSet monsterHPAdd;
    NumberSet monsterHPMultiply;
    NumberSet boostCostMultiply;
    std::vector<std::string> previewMonsterIDList;

    // Filled by the sheets that hang rows onto a city.
    std::vector<std::vector<std::string>> wavesList;
    std::vector<std::string> bossMonsterIDList;
    std::vector<std::string> torvanaxIDList;
    std::vector<double> torvanaxHpMultiplierList;
    std::vector<std::string> buildingOrderList;
    OrderedMap<std::string, BuildingGradeUpCostData> buildingGradeUpCosts;
    OrderedMap<int, int> stagePowders;
    OrderedMap<int, float> stageHpMultiplies;
};
