#include "tools/playtest/bot/Purchase.h"

#include <algorithm>

#include "game/city/screens/BuildingOffer.h"
#include "game/core/MetaData.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

namespace {

/// A level that costs no more than this many seconds of income is bought without a thought.
constexpr double k_PocketMoneySeconds = 0.3;

double WeightOf(const BuildingSave& building, double tapsPerSecond) {
    return building.buildingID == MetaData::k_BuildingID_Main ? 1 + tapsPerSecond * building.speed : 1;
}

/// The DPS for each coin of all the levels up to the next boost, and of that boost.
double ValueUpToBoost(const BuildingSave& building) {
    const BuildingBoostData* boost = building.nextBoost();
    if (!boost) return 0;
    const int levels = boost->level - building.level;
    NumberSet cost = BuildingOffer::NextBoostCost(building);
    if (levels > 0) cost += Save().CalculateUpgradeCost(building.buildingID, levels);
    return ((building.CalculateDps(boost->level) * boost->boostValue - building.dps()) / cost).ToDouble();
}

std::vector<Purchase> OnOffer(double tapsPerSecond) {
    std::vector<Purchase> offers;
    for (const auto& [id, building] : Save().currentCity()->buildings) {
        const double weight = WeightOf(*building, tapsPerSecond);
        if (building->isBoostReady()) {
            const double cost = BuildingOffer::NextBoostCost(*building).ToDouble();
            offers.push_back({id, cost, weight * ValueUpToBoost(*building)});
        } else if (building->level < GameData::ConstantInt(MetaData::k_ConstantID_BuildingLevelMax)) {
            const double cost = building->cost.ToDouble();
            const double ofLevel = BuildingOffer::DpsGain(*building, 1).ToDouble() / std::max(cost, 1.0);
            offers.push_back({id, cost, weight * std::max(ofLevel, ValueUpToBoost(*building))});
        }
    }
    return offers;
}

}  // namespace

std::optional<Purchase> Purchase::Best(double tapsPerSecond) {
    const std::vector<Purchase> offers = OnOffer(tapsPerSecond);
    if (offers.empty()) return std::nullopt;

    const double coinsPerDamage = GameData::Constant(MetaData::k_ConstantID_CoinEarnRateNormal) +
                                  GameData::Constant(MetaData::k_ConstantID_CoinEarnRateKill);
    const double income = std::max(Firepower(tapsPerSecond) * coinsPerDamage, 1.0);
    const auto secondsToPayOff = [&](const Purchase& offer) {
        const double saving = std::max(offer.cost - Save().coin().ToDouble(), 0.0) / income;
        return saving + 1 / (offer.value * coinsPerDamage);
    };
    const Purchase& best = *std::ranges::min_element(offers, {}, secondsToPayOff);
    const Purchase& cheapest = *std::ranges::min_element(offers, {}, &Purchase::cost);
    return !best.IsAffordable() && cheapest.cost <= income * k_PocketMoneySeconds ? cheapest : best;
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
