/*
 * Loads each hand-written save into the store as the game would find it and checks it against the
 * current tables: boss, missions, building order, next boosts and a DPS above zero. The file name
 * is the test parameter, so a new save is covered by adding its name to the list at the end.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/support/RulesTest.h"

namespace {

/// The saves of the play scripts are written by hand, so a change to the tables can leave them behind.
class CommittedSavesTest : public RulesTest, public testing::WithParamInterface<std::string> {};

TEST_P(CommittedSavesTest, LoadsWholeAndFitsTheTables) {
    // The path is relative, so the tests must be started from the folder that holds "tests". A
    // file that cannot be read makes the parser throw, which fails the test.
    const auto sections = nlohmann::ordered_json::parse(std::ifstream("tests/saves/" + GetParam() + ".json"));
    // The store is emptied first, so that no section from the fixture's own game fills a gap in
    // the file.
    Store().DeleteAll();
    for (const auto& [key, section] : sections.items()) Store().SetString(key, section.dump());
    Restart();

    EXPECT_THAT(Store().keptTexts(), testing::IsEmpty());
    EXPECT_TRUE(Save().IsFinishedTutorial("Tutorial_FirstUpgrade_01"));
    const auto city = Save().currentCity();
    EXPECT_TRUE(Tables().monsters.contains(city->nextBossID));
    for (const auto& [type, mission] : city->missions) EXPECT_TRUE(mission->data()) << type;
    for (const auto& [id, building] : city->buildings) {
        EXPECT_EQ(city->data().buildingOrderList.at(building->buildingIndex), id);
        // A building without boosts passes an empty id, which asks for the first boost in its
        // line.
        const std::string lastBoostID = building->boostIDList.empty() ? "" : building->boostIDList.back();
        EXPECT_EQ(building->nextBoostID, Tables().GetNextBoostID(id, lastBoostID));
        // Each building's stats are brought up to date before the city works out its DPS from
        // them.
        building->UpdateStats();
    }
    city->UpdateDPS();
    EXPECT_GT(city->dps, NumberSet());
}

// The file name also becomes the test name, so it may hold only letters, digits and underscores
// and must not occur twice.
INSTANTIATE_TEST_SUITE_P(All, CommittedSavesTest,
                         testing::Values("tokyo_start", "tokyo_boss", "tokyo_torvanax", "tokyo_weak_point",
                                         "heavy_battle"),
                         [](const auto& info) { return info.param; });

}  // namespace
