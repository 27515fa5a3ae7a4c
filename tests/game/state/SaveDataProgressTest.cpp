/*
 * Checks what moves the game forward over longer spans: time travel, tutorials, achievements,
 * timed areas, kill counts and dungeons. Most tests add a few table rows, act on the save and move
 * the test clock where time matters. Two of them go through shared global state, the installed
 * RulesHost and the static dungeon ID, which must be set before the calls that read it.
 */
#include "game/core/EventManager.h"
#include "game/core/RulesHost.h"
#include "game/core/Stats.h"
#include "game/state/Dungeon.h"
#include "game/state/StatisticsManager.h"
#include "tests/support/LateGame.h"
#include "tests/support/RulesTest.h"

using testing::ElementsAre;

using SaveDataProgressTest = RulesTest;

TEST_F(SaveDataProgressTest, TimeTravelPaysForKillsAndStagesAndKeepsTheCollections) {
    Tables().constants["TimeShard_TorvanaxDieFactor"] = 50;
    Tables().constants["TimeShard_BossDieFactor"] = 10;
    LateGame::Play();
    for (const auto& [id, city] : Save().GetCities()) city->phase = CitySave::Phase::CanDispatch;
    Save().currentCity()->phase = CitySave::Phase::Open;
    Save().SetStage(50);
    Save().SetTimeTravelStatistics("TorvanaxDie", 2);
    Save().SetTimeTravelStatistics("BossDie", 10);
    // Stats can only be added to, so this adds the difference and lands on exactly 1.255 whatever
    // bonuses the late game brought. The reward is cut to a whole number.
    Stats::Instance().Add("TimeshardBonus", 1.255 - Stats::Instance().Get("TimeshardBonus"));
    EXPECT_EQ(Save().TimeShardRewardByTimeTravel(), 125);

    // Holds on to a building across the reset, as a running scene would. The reset has to drop the
    // old cities rather than empty them in place, so this one still has its level at the end.
    const auto heldByTheScene = Save().GetBuilding("Main");
    // Reads what has to survive, once before and once after the reset.
    const auto kept = [] { return std::tuple(Save().rodad(), Save().timeShard(), Save().GetKaijuCards().size()); };
    const auto before = kept();
    StatisticsManager::Instance().ResetByTimeTravel();
    Save().ResetByTimeTravel();

    EXPECT_EQ(kept(), before);
    EXPECT_THAT(Save().GetCities().keys(), ElementsAre("Tokyo_New"));
    EXPECT_EQ(std::tuple(Save().stage(), Save().level(), Save().maxMana()), std::tuple(1, 1, 4));
    EXPECT_EQ(Save().coin(), NumberSet());
    EXPECT_EQ(Save().settler(), Save().totalCitizen());
    // Heroes and cards stay with the player but lose their posts, since the cities they were sent
    // to start over.
    EXPECT_EQ(Save().GetCityHero("Tokyo_New"), "");
    EXPECT_EQ(Save().GetKaijuCards().front().second->cityID, "");
    EXPECT_EQ(Save().GetStatistics("Stage_Tokyo_New"), 0);
    EXPECT_EQ(Save().TimeShardRewardByTimeTravel(), 0);
    EXPECT_GT(heldByTheScene->level, 0);
}

TEST_F(SaveDataProgressTest, EitherTimeTravelTutorialCountsAsTheFirst) {
    Save().AddFinishedTutorial("Tutorial_TimeTravel_1");
    // Finishing the _1 tutorial also answers for _0, while other tutorials still need their own
    // entry.
    EXPECT_TRUE(Save().IsFinishedTutorial("Tutorial_TimeTravel_0"));
    EXPECT_FALSE(Save().IsFinishedTutorial("Tutorial_01_01"));
}

TEST_F(SaveDataProgressTest, AnAchievementIsAnnouncedOnceAndClaimedStepByStep) {
    Tables().achievements["Jumps"] = Row(AchievementData{.goals = {10, 20, 30, 40, 50}});
    int announcements = 0;
    Events().onAchievementClear.Add([&] { ++announcements; });
    const auto jumps = Save().GetAchievement("Jumps");
    // 9 is below the first goal and 25 passes it, which announces. 999 passes the rest without a
    // second announcement, and 3 does not lower the value, or the five claims below would not be
    // possible.
    for (const int value : {9, 25, 999, 3}) jumps->SetValue(value);
    EXPECT_EQ(announcements, 1);

    int claims = 0;
    // The limit of 9 only ends the loop if the steps never run out. Five goals allow five claims,
    // after which the goal stays at the last one.
    for (; Save().ExistClearedAchievements() && claims < 9; ++claims) jumps->IncreaseStep();
    EXPECT_EQ(claims, 5);
    EXPECT_EQ(jumps->goal, 50);
    EXPECT_FALSE(Save().GetAchievement("NotInTheTable"));
    // An entry whose row has gone from the table must answer without a reward instead of throwing.
    EXPECT_FALSE(AchievementSave("NotInTheTable").canReceiveReward());
}

TEST_F(SaveDataProgressTest, AnAreaRunsItsTimeAndCanBeHurried) {
    Tables().constants["AreaCompleteCashCostMultiplier"] = 2;
    Tables().areas["Crater"] = Row(AreaData{.requiredLevel = 1, .timeSec = 630});
    // The row came after the save was made, so the area has to be added to the save here.
    Save().AddAreas();
    EXPECT_FALSE(Save().FindExistReceiveRewardAreas());

    Save().StartAreaAction("Crater", DateTime::UtcNow());
    // The price is 2 for each remaining minute: 630 seconds are 10.5 minutes and cost 21. The last
    // 10 seconds would cost a third of a unit, which is rounded up to 1.
    EXPECT_EQ(Save().GetCostCompleteArea("Crater"), 21);
    Save().ChangeAreaActionTime("Crater", 620);
    EXPECT_EQ(Save().GetRemainTimeArea("Crater"), 10);
    EXPECT_EQ(Save().GetCostCompleteArea("Crater"), 1);
    EXPECT_FALSE(Save().FindExistReceiveRewardAreas());

    PassTime(TimeSpan::FromSeconds(10));
    EXPECT_TRUE(Save().FindExistReceiveRewardAreas());
    Save().ReceiveRewardArea("Crater");
    EXPECT_FALSE(Save().FindExistReceiveRewardAreas());
}

TEST_F(SaveDataProgressTest, KillsAreCountedByKindOnceTheSaveIsLoaded) {
    // Reports both kinds of boss at once. Only TorvanaxDie may then be counted, as the exact text
    // below shows.
    struct Host : RulesHost {
        bool isBossOnField() const override { return true; }
        bool isTorvanaxOnField() const override { return true; }
    } host;
    RulesHost::Install(&host);
    StatisticsManager::Instance().IncreaseMonsterDie();
    // The host is a local variable, so it has to be withdrawn before the test returns.
    RulesHost::Install(nullptr);

    SaveData::DestroyInstance();
    // Without a loaded save the kill is dropped. Counting it would create an empty save, which
    // could then overwrite the stored one.
    StatisticsManager::Instance().IncreaseMonsterDie();
    EXPECT_FALSE(SaveData::hasInstance());
    EXPECT_EQ(Store().GetString("Statistics"), R"({"TorvanaxDie":1.0})");
    Restart();
    EXPECT_EQ(Save().GetTimeTravelStatistics("TorvanaxDie"), 1);
}

TEST_F(SaveDataProgressTest, DungeonsOpenByLocalWeekdayAndKeepTheirBuffs) {
    Tables().constants["MovieDungeonBuff_DamagePercent"] = 50;
    Tables().dungeons = {{"Pit", Row(DungeonData{.dayOfWeekList = {DayOfWeek::Thursday}, .maxLevel = 2})}};
    // The local date turns to Thursday between 11 and 12 hours ahead of the test clock, so the
    // weekday must be taken from local time and not from UTC.
    EXPECT_THAT(Dungeon::FindOpenedDungeonList(DateTime::UtcNow().AddHours(11)), ElementsAre());
    EXPECT_THAT(Dungeon::FindOpenedDungeonList(DateTime::UtcNow().AddHours(12)), ElementsAre("Pit"));

    Dungeon::dungeonID = "Pit";
    // A buff needs the dungeon's own entry in the save, so it is refused until AddDungeon has run.
    // The same buff is also refused a second time.
    EXPECT_FALSE(Save().AddDungeonBuff("Pit", "DamageByCard"));
    const auto pit = Save().AddDungeon("Pit");
    EXPECT_TRUE(Save().AddDungeonBuff("Pit", "DamageByCard"));
    EXPECT_FALSE(Save().AddDungeonBuff("Pit", "DamageByCard"));
    // Works on the dungeon named by Dungeon::dungeonID. The 50 percent buff raises the value from
    // 1 to 1.5, and FinishBuffs takes exactly that away again.
    Dungeon::ApplyBuffs();
    EXPECT_EQ(Stats::Instance().Get("DamageByCard"), 1.5);
    Dungeon::FinishBuffs();
    EXPECT_EQ(Stats::Instance().Get("DamageByCard"), 1);

    // Clears past maxLevel leave the level at 2.
    for (int clear = 0; clear < 3; ++clear) Save().IncreaseDungeonLevel("Pit");
    EXPECT_EQ(pit->level, 2);
}
