#include "tests/support/RulesTest.h"

namespace {

using ShippedChainsTest = RulesTest;

// The first upgrade's guide pauses the battle, so a player who could not pay would wait for ever.
TEST_F(ShippedChainsTest, AChainThatOffersAPurchaseStartsWhenItCanBePaid) {
    Save().SetCurrentCityID(MetaData::k_CityID_Tokyo);
    Save().AddCity(MetaData::k_CityID_Tokyo);
    const std::tuple<const char*, const char*, int> offers[] = {
        {MetaData::k_TutorialID_FirstUpgrade, MetaData::k_BuildingID_Main, 1},
        {"Tutorial_NewBuilding_01", "Barracks", 0}};
    for (const auto& [chain, building, level] : offers) {
        Save().AddBuilding(building, level, 0);
        const double price = Save().CalculateUpgradeCost(building, 1).ToDouble();
        const double trigger = Tables().tutorials.at(chain)->triggerValue.ToDouble();
        EXPECT_GE(trigger, price) << chain;
        EXPECT_LT(trigger, price * 1.1) << chain;
    }
}

}  // namespace
