/*
 * Checks the records that turn over at local midnight, at month's end or after a waiting time.
 * Tests either move the fixture's clock with PassTime or hand a moment straight to the record.
 * Since the clock starts at noon, 11.9 hours later is still the same day and 12.1 hours later is
 * the next. Schedules and purchase answers are looked at after two frames have run, because they
 * need not be there when the call returns.
 */
#include "tests/support/RulesTest.h"

using testing::ElementsAre;

/// The records that follow the local calendar. The fixture's clock shows Wednesday noon.
using TimedRecordsTest = RulesTest;

TEST_F(TimedRecordsTest, DailyCountersStartOverAtMidnightOrWhenTheClockIsSetBack) {
    Tables().constants["AreaBoostAdWatchMax"] = 2;
    // Level 1 lasts 60 and level 2 lasts 90, so the duration tells whether the gained experience
    // is still held.
    Tables().autoClicks = {{1, Row(AutoClickData{1, 2, 60})}, {2, Row(AutoClickData{2, 0, 90})}};
    DailyResetSave& daily = Save().daily();
    const auto useUp = [&] {
        for (int i = 0; i < 5; ++i) daily.autoClick().IncreaseExp();
        for (int i = 0; i < 3; ++i) daily.IncreaseAreaBoostAdWatchCount();
    };
    // Moves the clock on from where the previous call left it, so the hours add up over the test.
    const auto after = [&](double hours) {
        PassTime(TimeSpan::FromHours(hours));
        return std::pair(daily.autoClick().duration(), daily.areaBoostAdWatchRemain());
    };
    useUp();
    EXPECT_EQ(after(11.9), std::pair(90.0f, 0));
    EXPECT_EQ(after(0.2), std::pair(60.0f, 2));
    useUp();
    // From 00:06 this goes back to 23:06 of the day before and keeps the counters. Only the second
    // hour back, to 22:06, starts them over.
    EXPECT_EQ(after(-1), std::pair(90.0f, 0));
    EXPECT_EQ(after(-1), std::pair(60.0f, 2));
}

TEST_F(TimedRecordsTest, TheSpecialStageIsScheduledOnNetworkTimeAfterItsTutorial) {
    Tables().etc.specialStageDaysOfWeek = {DayOfWeek::Monday, DayOfWeek::Friday};
    // With start and end both 18, the opening hour is fixed, which makes the expected times exact.
    Tables().constants["SpecialStageOpenStart"] = 18;
    Tables().constants["SpecialStageOpenEnd"] = 18;
    Tables().constants["SpecialStageOpenDurationHour"] = 2;
    SpecialStageSave& stage = Save().specialStage();
    const auto schedule = [&] {
        stage.TryOpenNext();
        RunFrames(2);
        return stage.openTimeUtcClient.ToLocalTime().ToString("MM-dd HH");
    };
    schedule();
    EXPECT_EQ(stage.openTimeUtcClient, DateTime::MinValue());

    Save().AddFinishedTutorial("Tutorial_Collection_01");
    EXPECT_EQ(schedule(), "05-17 18");
    EXPECT_FALSE(stage.IsOpenedClient());
    // 55 hours after Wednesday noon is Friday 19:00, inside the two hours from 18:00. Scheduling
    // again must not move an opening that is under way.
    PassTime(TimeSpan::FromHours(48 + 7));
    EXPECT_EQ(schedule(), "05-17 18");
    EXPECT_TRUE(stage.IsOpenedClient());
    EXPECT_TRUE(stage.IsOpenedServer(DateTime::UtcNow()));

    stage.clear = true;
    EXPECT_FALSE(stage.IsOpenedClient());
    EXPECT_EQ(schedule(), "05-20 18") << "Today's hour has passed, and Saturday is not listed.";
    // Leads to Monday 19:00. The stage is open again, so the earlier clear does not carry over to
    // the new opening.
    PassTime(TimeSpan::FromHours(72));
    EXPECT_TRUE(stage.IsOpenedClient());
    EXPECT_TRUE(stage.IsOpenedServer(DateTime::UtcNow()));
}

TEST_F(TimedRecordsTest, OneStampIsTakenPerLocalDayAndTheCardWraps) {
    LoginBonusSave& bonus = Save().loginBonus();
    // 23:54 local time: five minutes later is the same day and is refused, seven minutes later is
    // 00:01 and earns the second stamp.
    const DateTime beforeMidnight = DateTime::UtcNow().AddHours(11.9);
    EXPECT_EQ(bonus.TakeStamp(beforeMidnight)->day, 1);
    EXPECT_FALSE(bonus.TakeStamp(beforeMidnight.AddMinutes(5)));
    EXPECT_FALSE(bonus.TakeStamp(beforeMidnight.AddDays(-1)));
    EXPECT_EQ(bonus.TakeStamp(beforeMidnight.AddMinutes(7))->day, 2);
    // Eight more stamps make ten, and the eleventh is day 1 again. The days skipped on the way
    // cost nothing.
    for (int day = 3; day <= 10; ++day) bonus.TakeStamp(beforeMidnight.AddDays(day));
    EXPECT_EQ(bonus.TakeStamp(beforeMidnight.AddDays(30))->day, 1);
}

TEST_F(TimedRecordsTest, TheWheelFollowsItsWeights) {
    std::array<int, 3> hits{};
    for (int spin = 0; spin < 4000; ++spin) ++hits.at(LoginBonusSave::RandomChoiceIndex(std::array{1.0f, 0.0f, 3.0f}));
    // A weight of 1 out of 4 gives 1000 of 4000 spins. The standard deviation is about 27, so a
    // margin of 100 rarely fails by chance.
    EXPECT_NEAR(hits[0], 1000, 100);
    EXPECT_EQ(hits[1], 0);
}

TEST_F(TimedRecordsTest, TheFreePackHasACoolDownAndADailyCount) {
    Tables().constants["FreeCardPackDayPurchaseMax"] = 2;
    Tables().constants["FreeCardPackDayPurchaseDelay"] = 3600;
    FreeShopSave& free = Save().shop().free;
    const DateTime noon = DateTime::UtcNow();
    free.SetLastPurchaseTime(noon);
    EXPECT_FALSE(free.canPurchase(noon.AddMinutes(59)));
    EXPECT_TRUE(free.canPurchase(noon.AddMinutes(60)));

    // Setting the time also counts a purchase, here the second, at 23:48. At 00:06 only 18 minutes
    // have passed, yet buying is allowed: a new day lifts the cool-down as well as the count.
    free.SetLastPurchaseTime(noon.AddHours(11.8));
    EXPECT_EQ(free.GetCurrentPurchaseCnt(noon.AddHours(11.9)), 2);
    EXPECT_EQ(free.GetCurrentPurchaseCnt(noon.AddHours(12.1)), 0);
    EXPECT_TRUE(free.canPurchase(noon.AddHours(12.1)));
}

TEST_F(TimedRecordsTest, PurchaseLimitsLastAMonthOrForEver) {
    Tables().shopProducts["Once"] = Row(ShopData{.productID = "Once", .purchaseMax = 1, .monthlyPurchaseMax = 3});
    Tables().shopProducts["Monthly"] = Row(ShopData{.productID = "Monthly", .monthlyPurchaseMax = 1});
    ShopSave& shop = Save().shop();
    const auto answers = [&] {
        std::vector<bool> given;
        for (const char* id : {"Unknown", "Once", "Monthly"}) {
            shop.CanPurchaseFromServer(id, [&](bool allowed) { given.push_back(allowed); });
        }
        // The callbacks write into the local list, so the frames must run before it is returned.
        RunFrames(2);
        return given;
    };
    EXPECT_THAT(answers(), ElementsAre(false, true, true));
    shop.limited.AddPurchaseCount("Once");
    shop.monthlyLimited.AddPurchaseCount("Monthly");
    EXPECT_THAT(answers(), ElementsAre(false, false, false));
    // Reaches 1 June, which frees the monthly product. "Once" stays refused although its monthly
    // limit of 3 was not used up.
    PassTime(TimeSpan::FromDays(17));
    EXPECT_THAT(answers(), ElementsAre(false, false, true));
}
