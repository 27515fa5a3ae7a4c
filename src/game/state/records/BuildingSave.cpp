/*
 * Works out a building's price, damage and speed from its table rows, the current city or dungeon,
 * its boosts and the shared Stats. UpdateStats stores speed, cost and reward without the stat
 * multipliers, which damage and dps apply on each call. Level, grade and added boosts are inputs
 * to the stored figures, so the methods that change them finish by calling UpdateStats or call it
 * before their own events.
 */
#include "game/state/records/BuildingSave.h"

#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/RulesHost.h"
#include "game/core/Stats.h"
#include "game/core/TextFormat.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

namespace {

const CityData& CurrentCityData() {
    return *GameData::Instance().cities.at(Save().currentCityID());
}

NumberSet DungeonBaseDps(int buildingIndex) {
    // The first building in the order has a base of its own; the others share one.
    return buildingIndex == 0 ? Dungeon::data().dpsMain : Dungeon::data().dpsBase;
}

float DungeonGradeFactor(int grade) {
    // Grades count from 0: grade 0 has no factor, 1 takes the grade 2 multiplier, and 2 or more
    // the grade 3 one.
    if (grade <= 0) return 1;
    return grade == 1 ? Dungeon::data().dpsGrade2Multiply : Dungeon::data().dpsGrade3Multiply;
}

}  // namespace

const BuildingData& BuildingSave::data() const {
    return *GameData::Instance().buildings.at(buildingID);
}

const BuildingUpgradeData& BuildingSave::upgradeData() const {
    return *GameData::Instance().buildingUpgradeList.at(static_cast<size_t>(buildingIndex));
}

const BuildingBoostData* BuildingSave::nextBoost() const {
    return GameData::Instance().boosts.GetOrDefault(nextBoostID).get();
}

bool BuildingSave::isBoostReady() const {
    const BuildingBoostData* boost = nextBoost();
    return boost && level >= boost->level;
}

float BuildingSave::boostProgress() const {
    const BuildingBoostData* boost = nextBoost();
    if (!boost || level >= boost->level) return 1;
    // With boosts at levels 10 and 25, level 16 gives 6 / 15 = 0.4.
    return static_cast<float>(level - boost->lastLevel) / static_cast<float>(boost->level - boost->lastLevel);
}

NumberSet BuildingSave::damageMultiplier() const {
    // During a run the dungeon's id takes the place of the city's, so bonuses tied to a place
    // follow where the fight is.
    const std::string& placeID = Dungeon::isDungeon ? Dungeon::dungeonID : Save().currentCityID();
    return Stats::Instance().GetDamageMultiplier(data().buffTarget, placeID);
}

NumberSet BuildingSave::damageMultiplierByCard() const {
    return Stats::Instance().GetDamageMultiplierByCard(data().buffTarget);
}

double BuildingSave::speedMultiplier() const {
    return Stats::Instance().GetSpawnSpeedMultiplier(data().buffTarget);
}

double BuildingSave::speedMultiplierByCard() const {
    return Stats::Instance().GetSpawnSpeedMultiplierByCard(data().buffTarget);
}

NumberSet BuildingSave::damage() const {
    return reward * damageMultiplier() * damageMultiplierByCard();
}

NumberSet BuildingSave::dps() const {
    // Speed is the divisor and starts at 0, so it has to be set before this is called.
    return damage() / speed * speedMultiplier() * speedMultiplierByCard();
}

NumberSet BuildingSave::CalculateDps(int atLevel) const {
    // In a dungeon the base depends on building index and grade alone, so atLevel has no effect
    // there.
    const NumberSet base = Dungeon::isDungeon ? DungeonDps() : BaseDps(atLevel);
    return base * damageMultiplier() * damageMultiplierByCard() * speedMultiplier() * speedMultiplierByCard();
}

NumberSet BuildingSave::BaseDps(int atLevel) const {
    // Level is a plain factor, so a building site at level 0 yields nothing.
    return upgradeData().BaseDps * atLevel * CurrentCityData().rewardMultiply * m_BoostDamageMultiplier;
}

NumberSet BuildingSave::DungeonDps() const {
    return DungeonBaseDps(buildingIndex) * DungeonGradeFactor(grade);
}

float BuildingSave::criticalRate() const {
    return GameData::ConstantFloat(MetaData::k_ConstantID_BaseCriticalRate);
}

float BuildingSave::criticalDamageRate() const {
    return GameData::ConstantFloat(MetaData::k_ConstantID_BaseCriticalDamageRate);
}

void BuildingSave::UpdateStats() {
    const CityData& city = CurrentCityData();
    const BuildingUpgradeData& curve = upgradeData();
    speed = data().spawnDelay;
    // With a base of 100, an upgrade value of 1.1, level 2, a city factor of 3 and an addition of
    // 50, the price is 100 * 1.21 * 3 + 50 = 413.
    cost = curve.baseNextUpgradeCoin * NumberSet::Pow(curve.upgradeValue, level) * city.buildCostMultiply +
           city.buildCostAdd;
    if (Dungeon::isDungeon) {
        // Damage per second times seconds per action gives damage per action: 20 at 2 seconds is
        // 40. A slower building hits harder for the same DPS.
        reward = level < 1 ? NumberSet() : DungeonDps() * speed;
        RulesHost::Instance().LogDeveloperLine(Format("{0}: reward ={1} * {2} * {3}", buildingID,
                                                      DungeonBaseDps(buildingIndex), DungeonGradeFactor(grade), speed));
    } else {
        reward = BaseDps(level) * speed;
    }
    Events().onChangeBuildingStat.Raise(buildingID);
}

void BuildingSave::IncreaseLevel(int levelUpCount) {
    // Read before the level changes, because afterwards a new building can't be told from an
    // upgraded one.
    const bool wasSite = level == 0;
    level += levelUpCount;
    UpdateStats();
    if (wasSite) {
        Save().SetLastBuildingID(buildingID);
        Events().onBuildingBuild.Raise();
    }
    Events().onChangeBuildingLevel.Raise();
}

void BuildingSave::IncreaseGrade() {
    ++grade;
    UpdateStats();
    Events().onChangeBuildingGrade.Raise(buildingID);
}

void BuildingSave::AddBoost(std::string_view boostID) {
    ApplyBoost(boostID);
    // The multiplier alone is not enough: InitBoost rebuilds it from this list.
    boostIDList.emplace_back(boostID);
    UpdateStats();
}

void BuildingSave::ApplyBoost(std::string_view boostID) {
    // Boosts compound: values of 2 and 3 together give 6.
    m_BoostDamageMultiplier *= GameData::Instance().boosts.at(boostID)->boostValue;
}

void BuildingSave::InitBoost() {
    // Starting again from 1 keeps a repeated call from applying the boosts twice. The stored
    // reward is not refreshed here, so UpdateStats has to follow.
    m_BoostDamageMultiplier = 1;
    for (const std::string& boostID : boostIDList) ApplyBoost(boostID);
}
