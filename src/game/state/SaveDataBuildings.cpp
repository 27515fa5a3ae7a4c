/*
 * Manages the buildings of the current city: adding, pricing, upgrading and boosting them. A
 * building at level 0 has a record but is not constructed yet, and several methods depend on that
 * distinction. Upgrades are paid in coins, while a boost can be paid in coins or at the city's
 * grade-up price. Both paths take the payment first, then change the building, then save.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

std::shared_ptr<BuildingSave> SaveData::GetBuilding(std::string_view buildingID) const {
    const auto current = currentCity();
    // A missing city and a missing building both give null, so lookups through here work before
    // any city exists.
    return current ? current->buildings.GetOrDefault(buildingID) : nullptr;
}

std::shared_ptr<BuildingSave> SaveData::AddBuilding(std::string_view buildingID, int level, int grade) {
    if (ContainsBuilding(buildingID)) return nullptr;
    const std::vector<std::string>& order = city().data().buildingOrderList;
    const auto place = std::ranges::find(order, buildingID);
    // Such a record would have no price or damage, and would stay in the save for good.
    if (place == order.end()) {
        throw std::out_of_range(fmt::format(R"(The city "{}" has no building "{}")", currentCityID(), buildingID));
    }

    const auto building = std::make_shared<BuildingSave>();
    building->buildingID = buildingID;
    // The index is the place in the city's order list, so the third building gets 2; BoostBuilding
    // later passes it on to price coin boosts.
    building->buildingIndex = static_cast<int>(place - order.begin());
    building->level = level;
    building->grade = grade;
    building->nextBoostID = GameData::Instance().GetNextBoostID(buildingID, {});
    city().buildings.Add(buildingID, building);
    if (level > 0) SetLastBuildingID(buildingID);
    building->UpdateStats();
    return building;
}

NumberSet SaveData::CalculateUpgradeCost(std::string_view buildingID, int levelUpCount) const {
    const auto building = GetBuilding(buildingID);
    // An unknown building gets the largest price instead of zero, so it never looks free.
    if (!building) return NumberSet::MaxValue();
    if (levelUpCount == 1) return building->cost;
    // Each level costs `growth` times the one before: a geometric series.
    const double growth = building->upgradeData().upgradeValue;
    // With a cost of 100, a growth of 2 and 3 levels this is 100 * (1 - 8) / (1 - 2) = 700, the
    // same as 100 + 200 + 400.
    return building->cost * NumberSet((1 - std::pow(growth, levelUpCount)) / (1 - growth));
}

bool SaveData::CanUpgradeBuilding(std::string_view buildingID, int levelUpCount) const {
    return ContainsBuilding(buildingID) && CalculateUpgradeCost(buildingID, levelUpCount) <= coin();
}

void SaveData::UpgradeBuilding(std::string_view buildingID, int levelUpCount) {
    if (!CanUpgradeBuilding(buildingID, levelUpCount)) return;
    const auto building = GetBuilding(buildingID);
    // The price builds on the building's present cost, so it is taken before the level changes.
    DecreaseCoin(CalculateUpgradeCost(buildingID, levelUpCount));
    building->IncreaseLevel(levelUpCount);
    SaveCore();
    SaveCities();
}

int SaveData::GetGradeUpCashCost(std::string_view buildingID) const {
    const BuildingGradeUpCostData& prices = city().data().buildingGradeUpCosts.at(buildingID);
    return city().buildings.at(buildingID)->grade == 0 ? prices.first : prices.second;
}

void SaveData::BoostBuilding(std::string_view buildingID, bool useCash) {
    const GameData& tables = GameData::Instance();
    const auto building = city().buildings.at(buildingID);
    const auto boost = tables.boosts.at(building->nextBoostID);
    if (useCash) {
        // This price depends on the current grade, so it must be read before IncreaseGrade below:
        // grade 0 pays the first price, any other grade the second.
        DecreaseRodad(GetGradeUpCashCost(buildingID), false, "grade_up");
    } else {
        DecreaseCoin(tables.GetNextBoostCost(building->buildingIndex, *boost));
    }
    building->AddBoost(boost->boostID);
    // The chain advances from the boost just added, which makes the following one next in line.
    building->nextBoostID = tables.GetNextBoostID(building->buildingID, boost->boostID);
    if (boost->gradeUp) building->IncreaseGrade();
    SaveCore();
    SaveCities();
}

bool SaveData::FindCanConstructBuilding() const {
    return std::ranges::any_of(
        city().buildings, [&](const auto& entry) { return entry.second->level == 0 && entry.second->cost <= coin(); });
}

std::vector<std::string> SaveData::GetBuildingGradeUnitIDList() const {
    std::vector<std::string> unitIDs;
    for (const auto& [id, building] : city().buildings) {
        if (building->level <= 0) continue;
        std::string unitID = GameData::Instance().GetGradeUnitID(id, building->grade);
        // An empty ID means there is no unit to list, so the result can be shorter than the number
        // of constructed buildings.
        if (!unitID.empty()) unitIDs.push_back(std::move(unitID));
    }
    return unitIDs;
}
