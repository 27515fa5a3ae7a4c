/*
 * Weighs what the current city's buildings offer and picks the purchase that pays for itself
 * soonest. Each query builds a fresh list of offers from the save, in which an offer holds the
 * price of its next step, the price of the whole plan and the damage that the plan adds. Nothing
 * is bought here: the caller gets a choice, which may still be beyond the purse.
 */
#include "tools/playtest/bot/Purchase.h"

#include <algorithm>

#include "game/city/screens/BuildingOffer.h"
#include "game/core/MetaData.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

namespace {

/// A level that costs no more than this many seconds of income is bought without a thought.
constexpr double k_PocketMoneySeconds = 0.3;

// Taps add to the main building's weight alone: at 4 taps per second and a speed of 0.5 it counts
// 1 + 4 * 0.5 = 3 times.
double WeightOf(const BuildingSave& building, double tapsPerSecond) {
    return building.buildingID == MetaData::k_BuildingID_Main ? 1 + tapsPerSecond * building.speed : 1;
}

Purchase NextLevel(const BuildingSave& building, double weight) {
    const double cost = building.cost.ToDouble();
    return {building.buildingID, cost, cost, weight * BuildingOffer::DpsGain(building, 1).ToDouble()};
}

// Needs a next boost, which OnOffer checks. With the boost at level 25 and the building at 22, the
// step costs one level, the plan three levels and the boost; from level 25 on, both are the
// boost's price.
Purchase TowardsBoost(const BuildingSave& building, double weight) {
    const BuildingBoostData& boost = *building.nextBoost();
    const double boostCost = BuildingOffer::NextBoostCost(building).ToDouble();
    const int levels = std::max(boost.level - building.level, 0);
    const NumberSet dpsAfter = building.CalculateDps(building.level + levels) * boost.boostValue;
    return {building.buildingID, levels > 0 ? building.cost.ToDouble() : boostCost,
            Save().CalculateUpgradeCost(building.buildingID, levels).ToDouble() + boostCost,
            weight * (dpsAfter - building.dps()).ToDouble()};
}

std::vector<Purchase> OnOffer(double tapsPerSecond) {
    const int levelMax = GameData::ConstantInt(MetaData::k_ConstantID_BuildingLevelMax);
    std::vector<Purchase> offers;
    for (const auto& [id, building] : Save().currentCity()->buildings) {
        const double weight = WeightOf(*building, tapsPerSecond);
        if (building->nextBoost()) offers.push_back(TowardsBoost(*building, weight));
        if (!building->isBoostReady() && building->level < levelMax) offers.push_back(NextLevel(*building, weight));
    }
    return offers;
}

}  // namespace

std::optional<Purchase> Purchase::Best(double tapsPerSecond) {
    const std::vector<Purchase> offers = OnOffer(tapsPerSecond);
    if (offers.empty()) return std::nullopt;

    const double coinsPerDamage = GameData::Constant(MetaData::k_ConstantID_CoinEarnRateNormal) +
                                  GameData::Constant(MetaData::k_ConstantID_CoinEarnRateKill);
    // The floor of 1 keeps the division below defined while nothing earns yet.
    const double income = std::max(Firepower(tapsPerSecond) * coinsPerDamage, 1.0);
    const auto secondsToPayOff = [&](const Purchase& offer) {
        // With 100 coins, an income of 10 and a plan of 300 that adds 4 coins a second, this is 20
        // seconds of saving plus 75 of earning back.
        const double saving = std::max(offer.planCost - Save().coin().ToDouble(), 0.0) / income;
        return saving + offer.planCost / (offer.planDps * coinsPerDamage);
    };
    const Purchase& best = *std::ranges::min_element(offers, {}, secondsToPayOff);
    const Purchase& cheapest = *std::ranges::min_element(offers, {}, &Purchase::cost);
    // At an income of 1000, a level of up to 300 coins goes ahead of a best step that must be
    // saved for.
    return !best.IsAffordable() && cheapest.cost <= income * k_PocketMoneySeconds ? cheapest : best;
}

std::optional<Purchase> Purchase::Cheapest() {
    // Taps change the gain and not the price, so zero will do.
    const std::vector<Purchase> offers = OnOffer(0);
    if (offers.empty()) return std::nullopt;
    return *std::ranges::min_element(offers, {}, &Purchase::cost);
}

bool Purchase::IsAnyAffordable() {
    return std::ranges::any_of(OnOffer(0), &Purchase::IsAffordable);
}

double Purchase::Firepower(double tapsPerSecond) {
    double total = 0;
    for (const auto& [id, building] : Save().currentCity()->buildings) {
        total += building->dps().ToDouble() * WeightOf(*building, tapsPerSecond);
    }
    return total;
}

bool Purchase::IsAffordable() const {
    return cost <= Save().coin().ToDouble();
}
