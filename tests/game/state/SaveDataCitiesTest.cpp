/*
 * Checks the rules for cities, buildings, stages and missions by playing small scenes on the
 * shared save and comparing the results with figures worked out by hand. The fixture fills the
 * tables first and then opens Oslo with a level 0 Camp, so a test can spend coins, raise levels or
 * move the clock at once. Damage and prices flow from the table rows through the city's
 * multipliers and the bonuses in Stats. Tests that need other rows change the tables before the
 * call that reads them.
 */
#include "game/core/EventManager.h"
#include "game/core/Stats.h"
#include "game/state/Dungeon.h"
#include "tests/support/RulesTest.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

MATCHER_P(IsAbout, expected, "") {
    *result_listener << "which is " << arg.ToDouble();
    return std::abs(arg.ToDouble() - expected) <= std::abs(expected) * 1e-5;
}

/// Plays in a city of two buildings whose numbers are easy to follow.
class SaveDataCitiesTest : public RulesTest {
protected:
    // The rows have to be in place before the save calls at the end, because AddBuilding looks its
    // building up in the tables and throws when the row is absent.
    SaveDataCitiesTest() {
        Tables().cities["Oslo"] = Row(CityData{.nameTextID = "Oslo",
                                               .buildCostAdd = 5,
                                               .buildCostMultiply = 2,
                                               .rewardMultiply = 3,
                                               .monsterHPMultiply = 1,
                                               .boostCostMultiply = 4,
                                               .torvanaxHpMultiplierList = {2, 7},
                                               .buildingOrderList = {"Camp", "Gun"},
                                               .buildingGradeUpCosts = {{"Camp", {30, 90}}}});
        Tables().buildings["Camp"] =
            Row(BuildingData{.nameTextID = "Camp", .spawnDelay = 2, .buffTarget = "WalkerUnit"});
        Tables().buildings["Gun"] = Row(BuildingData{.spawnDelay = 4, .buffTarget = "DefenseFacility"});
        // Camp draws on the first row and Gun on the second. For Camp that means 10 damage a
        // level, a base price of 100 and a growth of 1.5 per level; Gun has 50 damage a level.
        Tables().buildingUpgradeList = {Row(BuildingUpgradeData{10, 100, 1.5f}), Row(BuildingUpgradeData{50, 900, 2})};
        for (const auto& boost : {BuildingBoostData{"First", "Camp", 3, "", 2, 10, true},
                                  BuildingBoostData{"Second", "Camp", 7, "", 1.5f, 10, false, 3}}) {
            // The same row goes into both tables, so a lookup by boost and a lookup by building
            // agree.
            Tables().boostsPerBuilding["Camp"].push_back(Tables().boosts[boost.boostID] = Row(boost));
        }
        Save().SetCurrentCityID("Oslo");
        Save().AddCity("Oslo");
        city = Save().currentCity();
        camp = Save().AddBuilding("Camp", 0, 0);
    }

    // Replaces the whole mission table. Missions that a city already holds stay in its save, so
    // tests call RemoveAllMissions on the city as well.
    static void SetMissions(const std::vector<MissionData>& missions) {
        Tables().missions.clear();
        for (const MissionData& mission : missions) Tables().missions[mission.missionID] = Row(mission);
    }

    std::shared_ptr<CitySave> city;
    std::shared_ptr<BuildingSave> camp;
};

TEST_F(SaveDataCitiesTest, UpgradingPaysAGeometricSeriesAndSaves) {
    int builds = 0;
    Events().onBuildingBuild.Add([&] { ++builds; });
    // The base price of 100 is multiplied by 2 and then 5 is added, both from the Oslo row.
    EXPECT_THAT(camp->cost, IsAbout(205));
    // Three levels at once cost the current price times 1 + 1.5 + 2.25 = 4.75.
    EXPECT_THAT(Save().CalculateUpgradeCost("Camp", 3), IsAbout(205 * 4.75));
    EXPECT_FALSE(Save().CanUpgradeBuilding("Gun", 1));

    // One coin short of 205, so the purchase must leave both the level and the coins alone.
    Save().IncreaseCoin(204);
    Save().UpgradeBuilding("Camp", 1);
    EXPECT_EQ(camp->level, 0);
    EXPECT_FALSE(Save().FindCanConstructBuilding());

    Save().IncreaseCoin(796);
    EXPECT_TRUE(Save().FindCanConstructBuilding());
    Save().UpgradeBuilding("Camp", 1);
    Save().UpgradeBuilding("Camp", 2);
    // The event fires once over the two successful purchases, although they add three levels.
    EXPECT_EQ(builds, 1);

    // Restart reads the save back from the store, and nothing here saves explicitly, so
    // UpgradeBuilding has to do it.
    Restart();
    EXPECT_EQ(Save().GetBuilding("Camp")->level, 3);
    EXPECT_EQ(Save().lastBuildingID(), "Camp");
    // The first level costs 205. At level 1 the price is 100 * 1.5 * 2 + 5 = 305, and two levels
    // from there cost 305 * (1 + 1.5) = 762.5, which leaves 32.5 coins.
    EXPECT_THAT(Save().coin(), IsAbout(1000 - 205 - 305 * 2.5));
}

TEST_F(SaveDataCitiesTest, BoostsMultiplyDamageAndMayRaiseTheGrade) {
    Save().IncreaseRodad(100);
    Save().IncreaseCoin(100'000);
    camp->IncreaseLevel(3);
    EXPECT_TRUE(camp->isBoostReady());

    // Passing true pays in rodad, at the grade price from the city row: 30 for the first grade, so
    // 100 becomes 70. The next grade then costs 90.
    Save().BoostBuilding("Camp", true);
    EXPECT_EQ(Save().rodad(), 70);
    EXPECT_EQ(camp->grade, 1);
    EXPECT_EQ(Save().GetGradeUpCashCost("Camp"), 90);
    camp->IncreaseLevel(1);
    // Progress runs from the level of the last boost to that of the next one: (4 - 3) / (7 - 3) =
    // 0.25.
    EXPECT_FLOAT_EQ(camp->boostProgress(), 0.25f);

    Save().BoostBuilding("Camp", false);
    // Passing false pays in coins. The price grows with the level of the boost, not of the
    // building: 100 * 1.5^(7 - 1), times 10 from the boost row and 4 from the city, which is
    // 45562.5.
    EXPECT_THAT(Save().coin(), IsAbout(100'000 - 100 * std::pow(1.5, 6) * 10 * 4));
    EXPECT_EQ(camp->grade, 1);
    EXPECT_EQ(camp->nextBoostID, "");
    // 10 damage a level at level 4, times the city's 3, times both boosts, 2 and 1.5, gives 360.
    EXPECT_THAT(camp->dps(), IsAbout(10 * 4 * 3 * 2 * 1.5));
}

TEST_F(SaveDataCitiesTest, ABuildingThatTheCityCannotHaveNeverEntersTheSave) {
    // A building without a table row throws, while one that the city already has comes back as
    // null. Callers have to handle the two cases differently.
    EXPECT_THROW(Save().AddBuilding("Harbour", 1, 0), std::out_of_range);
    EXPECT_FALSE(Save().AddBuilding("Camp", 5, 0));
    EXPECT_THAT(city->buildings.keys(), ElementsAre("Camp"));
}

TEST_F(SaveDataCitiesTest, CardsRaiseTheDpsButNotTheAbsentIncome) {
    Tables().constants["AbsentIncomeMaxHour"] = 0.5;
    Tables().constants["AbsentIncomeMultiplier"] = 0.1;
    camp->IncreaseLevel(1);
    Save().AddBuilding("Gun", 1, 0);
    Stats::Instance().Add("Oslo", 1);
    Stats::Instance().Add("DamageByCard", "WalkerUnit", 0.5);
    Stats::Instance().Add("SpawnSpeedByCard", 1);
    city->UpdateDPS();
    // Camp deals 10 * 3 = 30, raised by half through the card bonus for WalkerUnit, and Gun deals
    // 50 * 3 = 150. The bonus of 1 on Oslo and that on card spawn speed each double the sum: 195 *
    // 2 * 2 = 780.
    EXPECT_THAT(city->dps, IsAbout((30 * 1.5 + 150) * 2 * 2));
    EXPECT_THAT(camp->CalculateDps(2), IsAbout(2 * camp->dps().ToDouble()));
    EXPECT_EQ(city->absentIncome(), NumberSet());

    city->UpdateActionTime();
    // A clock that was set back must count as no absence rather than as negative income.
    PassTime(TimeSpan::FromSeconds(-100));
    EXPECT_EQ(city->absentIncome(), NumberSet());
    PassTime(TimeSpan::FromSeconds(200));
    // The clock is now 100 seconds past the action time. The rate of 360 is (30 + 150) * 2: the
    // city bonus counts, but neither card bonus does. A tenth of it is paid, so 3600.
    EXPECT_THAT(city->absentIncome(), IsAbout(360 * 100 * 0.1));

    Tables().heros["Helper"] = Row(HeroData{.dpsType = "City", .dpsBaseValue = 50});
    Save().AddHero("Helper");
    Save().ChangeHeroCity("Helper", "Oslo");
    PassTime(TimeSpan::FromDays(3));
    // Three days are cut to the limit of half an hour, 1800 seconds. The hero adds 50 percent, so
    // the income is 360 * 1.5 * 1800 * 0.1 = 97200.
    EXPECT_THAT(city->absentIncome(), IsAbout(360 * 1.5 * 1800 * 0.1));
}

TEST_F(SaveDataCitiesTest, ADungeonLendsItsCityAndFixesTheDps) {
    Tables().dungeons["Pit"] =
        Row(DungeonData{.dpsMain = 1000, .dpsBase = 200, .dpsGrade2Multiply = 2, .dpsGrade3Multiply = 5});
    const auto gun = Save().AddBuilding("Gun", 40, 2);
    Save().SetDefeat(true);
    Save().SetCurrentCityID("Tokyo_New");
    // The flag has to be set before the city changes. From then on SetCurrentCityID only lends
    // Oslo for the dungeon, and Tokyo_New is current again once the flag is cleared.
    Dungeon::isDungeon = true;
    Dungeon::dungeonID = "Pit";
    Save().SetCurrentCityID("Oslo");
    Stats::Instance().Add("Oslo", 9);
    gun->UpdateStats();
    camp->UpdateStats();

    // In a dungeon neither level 40 nor the bonus on Oslo counts. Grades start at 0, so grade 2
    // takes the multiplier for the third grade: 200 * 5.
    EXPECT_THAT(gun->dps(), IsAbout(200 * 5));
    // A level 0 building deals nothing, but that rule sits in dps(): CalculateDps(0) still answers
    // with the full dungeon value.
    EXPECT_EQ(camp->dps(), NumberSet());
    EXPECT_THAT(camp->CalculateDps(0), IsAbout(1000));
    // Oslo was marked as defeated above, yet the defeat does not count while the city is on loan.
    EXPECT_FALSE(Save().IsCurrentCityDefeated());
    Dungeon::isDungeon = false;
    EXPECT_EQ(Save().currentCityID(), "Tokyo_New");
}

TEST_F(SaveDataCitiesTest, StageFlagsFollowTheFight) {
    Tables().constants["StageMax"] = 2;
    Save().IncreaseStage();
    Save().IncreaseStage();
    EXPECT_EQ(Save().stage(), 2);

    Save().SetDefeat(true);
    city->supportingMoneyReceived = true;
    // Repeating a defeat keeps the mark that the money was received. Only the end of the defeat
    // clears it, so the money cannot be collected twice in one defeat.
    Save().SetDefeat(true);
    EXPECT_TRUE(city->supportingMoneyReceived);
    Save().SetDefeat(false);
    EXPECT_FALSE(city->supportingMoneyReceived);

    Save().SetIsTorvanaxSpawn(true);
    Save().SetIsTorvanaxReady(true);
    EXPECT_FALSE(Save().isTorvanaxSpawn());
    // The list has two entries, so an index past its end uses the last one, 7.
    Save().SetTorvanaxIndex(5);
    EXPECT_EQ(city->torvanaxHpMultiplier(), 7);
}

TEST_F(SaveDataCitiesTest, MissionsFitThePlaceAndNeverShareAType) {
    SetMissions({{"Tap1", "Tap", 10},
                 {"Tap2", "Tap", 20},
                 {"Late", "KillBoss", 1, 50},
                 {"Saucers", "UFO", 1},
                 {.missionID = "Elsewhere", .triggerType = "CardUse", .cityID = "Lima"}});
    // Draws missions until none fits any more and returns their types. A city keys its missions by
    // type, so Tap1 and Tap2 can fill only one place between them.
    const auto typesOnOffer = [](const std::string& cityID, std::string_view excluded) {
        Save().SetCurrentCityID(cityID);
        const auto played = Save().currentCity();
        played->RemoveAllMissions();
        while (played->AddRandomMission(excluded)) continue;
        return played->missions.keys();
    };
    // Moon shares Oslo's row, so the missing UFO mission below follows from the city's ID and not
    // from its data.
    Tables().cities["Moon"] = Tables().cities.at("Oslo");
    Save().AddCity("Moon");

    EXPECT_THAT(typesOnOffer("Oslo", ""), UnorderedElementsAre("Tap", "KillBoss", "UFO"));
    EXPECT_THAT(typesOnOffer("Tokyo_New", "Tap"), UnorderedElementsAre("UFO"));
    EXPECT_THAT(typesOnOffer("Moon", ""), UnorderedElementsAre("Tap", "KillBoss"));
}

TEST_F(SaveDataCitiesTest, ValidationReplacesMisfitsAndKeepsMissionsThatLeftTheTable) {
    SetMissions({{"Rescue", "Survivor", 5}, {"Retired", "Tap", 5}, {"Bosses", "KillBoss", 5}});
    city->RemoveAllMissions();
    city->AddMission("Rescue");
    city->AddMission("Retired");
    Tables().missions.erase("Retired");
    Tables().constants["SurvivorMax"] = 1;
    // The survivors are now at their maximum, so a mission that asks for more of them no longer
    // fits.
    Save().IncreaseSurvivor(1);

    city->ValidateMissions();
    // Rescue gives way to KillBoss, the one type left to draw. Retired stays although its row is
    // gone, and the replacement is added behind it.
    EXPECT_THAT(city->missions.keys(), ElementsAre("Tap", "KillBoss"));
}

TEST_F(SaveDataCitiesTest, PlaceholdersNameTheCurrentSituation) {
    Tables().text["Oslo"] = "Oslo City";
    Tables().text["Camp"] = "the camp";
    const std::string text = "{{CurrentCityName}}: {{  LastBuildingName }}{{Other}}{{CurrentMonsterName}} {{a b}} {0}";
    // Blanks inside the braces are allowed, and a name that is unknown or has no value yet becomes
    // empty text. What does not look like a name, such as {{a b}} or {0}, passes through
    // unchanged.
    EXPECT_EQ(Save().RenderContextString(text), "Oslo City:  {{a b}} {0}");
    // Raising a level makes a building the last one; adding Camp at level 0 in the fixture did
    // not.
    camp->IncreaseLevel(1);
    EXPECT_EQ(Save().RenderContextString(text), "Oslo City: the camp {{a b}} {0}");
}

}  // namespace
