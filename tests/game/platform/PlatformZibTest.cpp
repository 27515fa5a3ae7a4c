/*
 * Tests the login of PlatformZib as a chain of requests, each of which waits for an answer from
 * the test. ScriptedAccount notes a request and holds its callback; Answer feeds it result codes,
 * and each code may bring on the next request. What the game hears is gathered in one string of
 * progress numbers and an ending, so a whole run can be compared at once. Launch must come before
 * RunLogin, as it stores the user that the platform starts from.
 */
#include "engine/core/OptionRegistry.h"
#include "game/app/GameBase.h"
#include "game/app/debug/DebugOptions.h"
#include "game/platform/PlatformZib.h"
#include "services/account/GuestAccount.h"
#include "services/account/NotificationService.h"
#include "tests/support/OutsideTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The answer to which a certified player is still let in while retries go on; for any other player
// it ends the login.
constexpr int k_Offline = 10007;

/// An account service whose every sign-in answer the test gives by hand.
struct ScriptedAccount : GuestAccount {
    using GuestAccount::GuestAccount;

    void Enter(ResultCallback onDone) override { Ask("enter", std::move(onDone)); }
    void Login(int type, ResultCallback onDone) override { Ask("login " + std::to_string(type), std::move(onDone)); }
    void GetUser(std::function<void(AccountResult, AccountUser)> onDone) override {
        // The same user is handed over with every code, so the outcome depends on the code alone.
        Ask("user", [onDone](const AccountResult& result) { onDone(result, {"CODE", "77"}); });
    }
    void Logout(ResultCallback onDone) override { Ask("logout", std::move(onDone)); }
    void ShowBanner(int, ResultCallback onClosed) override { Ask("banner", std::move(onClosed)); }
    void ShowSupport(const Presenter::Details&, ResultCallback onClosed) override {
        Ask("support", std::move(onClosed));
    }

    // Holds one callback at a time: a new request replaces one that is still unanswered.
    void Ask(std::string request, ResultCallback onDone) {
        requests.push_back(std::move(request));
        answer = std::move(onDone);
    }
    void Answer(const std::vector<int>& codes) {
        // The callback is taken out before it is called, because it may ask the next question and
        // so set answer again; clearing it afterwards would lose that one. A code with no request
        // waiting would call an empty function, which throws.
        for (const int code : codes) std::exchange(answer, nullptr)({code, "why"});
    }

    std::vector<std::string> requests;
    ResultCallback answer;
};

class PlatformZibTest : public OutsideTest {
protected:
    static PlatformBase& Platform() { return *PlatformManager::Instance().platform; }

    void Launch(const std::string& storedUser = {}) {
        World::Reset();
        // The stored user has to be there before Init, and both records are cleared after it, so
        // that they hold only what the test itself causes.
        Store().SetString(PlatformZib::PLATFORM_USER_INFO_KEY, storedUser);
        PlatformManager::Instance().Init();
        account.requests.clear();
        heard.clear();
    }
    void LaunchCertified() { Launch(R"({"isCertification":true,"zezUzoz":"OLD"})"); }

    void RunLogin() {
        // Progress is followed by a space and the ending is not, which gives strings such as "50
        // 80 100 in" or "50 failed 10007".
        PlatformManager::Instance().Run(
            [this] { heard += "in"; }, [this](const std::string& text) { heard += text + " "; },
            [this](int code, const std::string&) { heard += "failed " + std::to_string(code); });
    }

    ScriptedAccount& account = Replace<ScriptedAccount>(services.account, services);
    std::string heard;
};

TEST_F(PlatformZibTest, EachRunOfAnswersEndsAsItShould) {
    struct Case {
        bool wasCertified;
        std::vector<int> answers;
        std::vector<std::string> requests;
        std::string heard;
        bool isCertified;
    };
    // Answers pair with requests in order. In the second row 10003 refuses "enter", 10006 refuses
    // "login 103", and the two zeros accept "login 9999" and "user". In the last row the third
    // answer goes to the logout, which takes the certification away after the failure was heard.
    const Case cases[] = {
        {false, {0, 0}, {"enter", "user"}, "50 80 100 in", true},
        {false, {10003, 10006, 0, 0}, {"enter", "login 103", "login 9999", "user"}, "50 70 80 100 in", true},
        {false, {10003, 10011, 0}, {"enter", "login 103", "user"}, "50 70 80 100 in", true},
        {false, {k_Offline}, {"enter"}, "50 failed 10007", false},
        {true, {k_Offline}, {"enter"}, "50 100 in", true},
        {true, {0, 10019}, {"enter", "user"}, "50 80 100 in", true},
        {true, {-9}, {"enter"}, "50 failed -9", true},
        {true, {500}, {"enter"}, "50 failed 500", true},
        {true, {10003, k_Offline}, {"enter", "login 103"}, "50 70 failed 10007", true},
        {true, {0, 10003, 0}, {"enter", "user", "logout"}, "50 80 failed 10003", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.answers));
        // A certification flag that is text and not a boolean has to count as not certified.
        test.wasCertified ? LaunchCertified() : Launch(R"({"isCertification":"nonsense"})");
        RunLogin();
        account.Answer(test.answers);
        RunSeconds(1);
        EXPECT_EQ(account.requests, test.requests);
        EXPECT_EQ(heard, test.heard);
        EXPECT_EQ(Platform().isCertification(), test.isCertified);
    }
}

TEST_F(PlatformZibTest, AResultAfterItsTimeOutIsIgnoredAndTheNextRunResumesAtThatStep) {
    Launch();
    RunLogin();
    account.Answer({10003});
    // A copy of the pending callback, so that it can still be called when the run it belongs to is
    // over.
    const auto late = account.answer;
    // Just past thirty seconds, when the waiting step gives up with 10008.
    RunSeconds(30.1);
    EXPECT_EQ(heard, "50 70 failed 10008");

    RunLogin();
    // The old callback comes in the middle of the second run. Had it counted, a "user" request
    // would be in the list; the second "login 103" without a second "enter" shows where the run
    // resumed.
    late({});
    EXPECT_THAT(account.requests, ElementsAre("enter", "login 103", "login 103"));
    account.Answer({0, 0});
    EXPECT_EQ(Store().GetString(PlatformZib::PLATFORM_USER_INFO_KEY), R"({"isCertification":true,"zezUzoz":"CODE"})");
}

TEST_F(PlatformZibTest, AnOfflineStartRetriesUntilTheNetworkIsBackAndThenLogsOnce) {
    LaunchCertified();
    GameBase::Instance().StartRoutine(GameBase::Instance().StartGame());
    RunLogin();
    account.Answer({k_Offline});
    // Long enough for the retry to rest and ask again; the offline answer then starts another
    // rest.
    RunSeconds(3.6);
    account.Answer({k_Offline});
    RunSeconds(3.1);
    EXPECT_THAT(records.Take("log"), IsEmpty());

    account.Answer({0, 0});
    // Much longer than a retry needs, so a further "enter" or a second set of log entries would
    // show up.
    RunSeconds(40);
    EXPECT_THAT(account.requests, ElementsAre("enter", "enter", "enter", "user"));
    // The player was let in at the first offline answer, and the retries in the background must
    // not report it again.
    EXPECT_EQ(heard, "50 100 in");
    EXPECT_TRUE(Platform().isLogined());
    EXPECT_THAT(records.Take("log"), ElementsAre("User_AccessConnect", "Info_UserItem"));
}

TEST_F(PlatformZibTest, ALoginFromTheTitleTakesOverFromTheRetry) {
    // Once while the retry rests, and once while one of its attempts is under way.
    for (const double seconds : {1.0, 3.6}) {
        LaunchCertified();
        RunLogin();
        account.Answer({k_Offline});
        RunSeconds(seconds);

        heard.clear();
        RunLogin();
        // Still within the time-out of the new login. By the end of the two seconds further down,
        // an attempt left over from the retry would have passed its own thirty, and its result
        // would appear in heard.
        RunSeconds(29);
        account.Answer({k_Offline});
        RunSeconds(2);
        EXPECT_EQ(heard, "50 100 in");
    }
}

TEST_F(PlatformZibTest, TheSupportPageOpensUnlessTheBannerReallyFailed) {
    Launch();
    std::vector<int> results;
    // After 90030 the support page is still asked for, and the caller gets that page's result, 0.
    // After 404 there is no second request and the banner's code is passed on.
    for (const std::vector<int>& answers : {std::vector{90030, 0}, std::vector{404}}) {
        PlatformManager::Instance().ShowBasePlate([&](int code, const std::string&) { results.push_back(code); });
        account.Answer(answers);
    }
    EXPECT_THAT(account.requests, ElementsAre("banner", "support", "banner"));
    EXPECT_THAT(results, ElementsAre(0, 404));
}

TEST_F(PlatformZibTest, AReminderKeepsItsWholeDelayUntilItIsCancelled) {
    Launch();
    // 90'061 seconds are a day, an hour, a minute and a second, so dropping any of these units
    // would change the number.
    PlatformManager::Instance().SendLocalPush(5, 90'061, "Come back", "");
    EXPECT_EQ(services.notifications->pending().at(5).delay.count(), 90'061);
    PlatformManager::Instance().CancelLocalPushAll();
    EXPECT_THAT(services.notifications->pending(), IsEmpty());
}

TEST_F(PlatformZibTest, TheDebugPanelsFunnelAndErrorEntriesLeaveTheirRecords) {
    DebugOptions::Install();
    ASSERT_TRUE(OptionRegistry::Current().Press("FunnelLog"));
    EXPECT_THAT(records.Take("funnel"), ElementsAre("User_Create"));

    ASSERT_TRUE(OptionRegistry::Current().Press("ErrorLog"));
    // The funnel entry was taken out by the check above, so the error has to be the single record
    // here.
    ASSERT_EQ(records.all.size(), 1U);
    EXPECT_EQ(records.all.back().channel, "error");
    EXPECT_EQ(records.all.back().name, "403");
    EXPECT_EQ(records.Last()["comment"], "Any situation explanation");
}

}  // namespace
