/*
 * Checks the analytics and attribution records that the game sends, as they arrive in `records`. A
 * test usually signs in first, since nothing goes out for a user who is not certified, then acts
 * through the save data or a log manager and reads the latest record or the names sent on one
 * channel. Rewards of a fight wait in LogTempManager until the record that closes it collects
 * them.
 */
#include "engine/os/Device.h"
#include "game/telemetry/AnalyticsLogManager.h"
#include "game/telemetry/AttributionManager.h"
#include "game/telemetry/LogTempManager.h"
#include "game/telemetry/LoggingRulesHost.h"
#include "game/telemetry/VQlogObject_ChangeEquip.h"
#include "game/telemetry/records/BattleLogs.h"
#include "game/telemetry/records/UserLogs.h"
#include "tests/support/OutsideTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LogRecordsTest : public OutsideTest {
protected:
    LogRecordsTest() { RulesHost::Install(&host); }
    ~LogRecordsTest() override {
        // The host is a member and dies after this body, so it is uninstalled while it still
        // exists. The locale override is shared as well and would reach the next test.
        RulesHost::Install(nullptr);
        Device::Override().locale.reset();
    }

    static std::string Column(const nlohmann::ordered_json& list, const char* key) {
        std::string values;
        // A space follows each value, so slots 0 and 2 give "0 2 ". An entry without the key, or
        // with a value that is not a string, throws and fails the test.
        for (const auto& entry : list) values += entry.at(key).get<std::string>() + " ";
        return values;
    }

    LoggingRulesHost host;
};

TEST_F(LogRecordsTest, NothingIsSentOrEvenFilledBeforeTheUserIsCertified) {
    PlatformManager::Instance().Init();
    // The callback that would fill the record fails the test if it runs, so the record must be
    // dropped before any work is done for it.
    AnalyticsLogManager::SendLog<UserMiningStartLog>([](UserMiningStartLog&) { ADD_FAILURE(); });
    EXPECT_THAT(records.all, IsEmpty());
}

TEST_F(LogRecordsTest, TheWalletReportsInItsFixedFormAndWithholdsSpendingInJapan) {
    SignIn();
    Save().SetStage(7);
    // The purse is emptied first, so the amount after the gift equals the gift: 1.5 with notation
    // 1 in both places.
    Save().DecreaseCoin(Save().coin());
    Save().IncreaseCoin(NumberSet(1.5f, 1), false, "a \"gift\"");
    // The comparison is on the raw text, so the order of the fields and the escaped quotes count
    // too.
    EXPECT_EQ(records.all.back().json,
              R"({"gamemoneyget":0,"gamemoneyaft":0,"gamemoneytype":"coin","gamemoneygettype":"a \"gift\"",)"
              R"("coinnumberget":1.5,"coinnotationget":1,"coinnumberaft":1.5,"coinnotationaft":1,"actionid":null,)"
              R"("userlevel":1,"levelresetcnt":0,"fieldid":"Tokyo_New","subfieldid":"7"})");

    Save().IncreaseRodad(0, 10);
    EXPECT_THAT(records.Take("log"), ElementsAre("User_GameMoneyGet", "User_CashMoneyGet", "User_CashMoneyGet"));
    for (const auto& [locale, reported] : {std::pair{"en_US", 3}, std::pair{"ja_JP", 0}}) {
        Device::Override().locale = locale;
        Save().DecreaseRodad(3);
        EXPECT_EQ(records.Last()["cashmoneyuse"], reported);
    }
}

TEST_F(LogRecordsTest, ALoginCarriesTheTimeOfTheOneBefore) {
    SignIn();
    Clock::UseFake(std::chrono::sys_days(std::chrono::year(2024) / 5 / 15));
    AnalyticsLogManager::SendLog<UserAccessConnectLog>();
    // The first login has no predecessor and carries the text "null", not a JSON null. Sending it
    // is what stores the time that the second one reports.
    EXPECT_EQ(records.Last()["lastlogindate"], "null");
    AnalyticsLogManager::SendLog<UserAccessConnectLog>();
    EXPECT_EQ(records.Last()["lastlogindate"], "2024-05-15T00:00:00.000Z");
}

TEST_F(LogRecordsTest, TheEndOfAFightTakesItsOwnPendingRewardsAndNothingFromTheLastRecord) {
    SignIn();
    // The flag keeps two lists of pending rewards apart: the record below takes the one added with
    // false, and the one added with true stays behind.
    LogTempManager::Instance().UserDungeonEndLog_AddRewardItem(false, "card", 2);
    LogTempManager::Instance().UserDungeonEndLog_AddRewardItem(true, "powder", 9);
    AnalyticsLogManager::SendLog<UserDungeonEndLog>([](UserDungeonEndLog& log) {
        // A value unlike the default, to show below that the next record starts afresh instead of
        // reusing this one.
        log.fieldid = "Elsewhere";
        log.ApplyRewardArray();
    });
    EXPECT_EQ(records.Last()["rewardarray"].dump(),
              R"([{"category":10,"type":"card","id":"card","cnt":2,"rewardpositiontype":"inevntory"}])");

    AnalyticsLogManager::SendLog<UserDungeonEndLog>([](UserDungeonEndLog& log) { log.ApplyRewardArray(); });
    EXPECT_EQ(records.Last()["fieldid"], "Tokyo_New");
    EXPECT_THAT(records.Last()["rewardarray"], IsEmpty());
    EXPECT_EQ(LogTempManager::Instance().dungeonRewardarray.size(), 1);
}

TEST_F(LogRecordsTest, ADeckChangeKeepsTheNumbersOfFreeSlotsAndIsSentOnce) {
    std::vector<std::string> cards;
    for (const auto& [id, card] : Tables().kaijuCards) cards.push_back(id);
    // The cards come before the sign-in, so no record of receiving them can add to the single one
    // expected below.
    for (const int index : {0, 1}) Save().AddKaijuCard(cards.at(index));
    SignIn();

    VQlogObject_ChangeEquip change;
    change.SetBeforeEquipLog("1", {cards[0], "", ""});
    Save().currentCity()->kaijuCardIDList = {cards[0], "", cards[1]};
    change.SetAfterEquipLog("Tokyo_New", "");
    // The repeated call finds the change already reported and must send nothing.
    change.SetAfterEquipLog("Tokyo_New", "");
    ASSERT_EQ(records.all.size(), 1);
    EXPECT_EQ(Column(records.Last()["equipchangebef"], "slotid"), "0 ");
    // The empty middle slot is left out but still counts: the cards report slots 0 and 2, not 0
    // and 1.
    EXPECT_EQ(Column(records.Last()["equipchangeaft"], "slotid"), "0 2 ");
}

TEST_F(LogRecordsTest, AnAdCountsItsUserOncePerDayOfUtcPlusNine) {
    const auto watch = [&](AdsType type) {
        AttributionManager::SendAdEvent(type);
        return records.Take("attribution");
    };
    EXPECT_THAT(watch(AdsType::Movie), IsEmpty());
    AttributionManager::Instance().Init();
    records.all.clear();
    EXPECT_THAT(watch(AdsType::None), IsEmpty());

    const auto firstOfDay = ElementsAre("Ad_Etc_bid_Imp", "Ad_Etc_bid_User", "Ad_Total_Imp_bid", "Ad_Daily_Users_bid");
    EXPECT_THAT(watch(AdsType::DestroyUFO), firstOfDay);
    // The day must change between 11 h 59 min and 12 h 1 min after the first ad, so the test
    // relies on a clock that starts about noon in UTC+9. Within the day, an ad of another type
    // does not count the user again.
    PassTime(TimeSpan::FromMinutes(11 * 60 + 59));
    EXPECT_THAT(watch(AdsType::Movie), ElementsAre("Ad_Etc_bid_Imp", "Ad_Total_Imp_bid"));
    PassTime(TimeSpan::FromMinutes(2));
    EXPECT_THAT(watch(AdsType::Movie), firstOfDay);
}

}  // namespace
