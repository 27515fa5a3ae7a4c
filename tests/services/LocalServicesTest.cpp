#include <nlohmann/json.hpp>

#include "engine/assets/ShippedContent.h"
#include "services/Services.h"
#include "services/account/AccountService.h"
#include "services/ads/AdService.h"
#include "services/ads/OfferwallService.h"
#include "services/content/ContentDelivery.h"
#include "services/game_service/GameService.h"
#include "services/records/RecordFile.h"
#include "services/time/NetworkTime.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using LocalServicesTest = EngineTest;

TEST_F(LocalServicesTest, EveryAnswerComesExactlyOneFrameLater) {
    const Services services({}, ShippedContent::Folder());
    int asked = 0;
    int answered = 0;
    const auto answer = [&] {
        ++asked;
        return [&](const auto&...) { ++answered; };
    };
    services.content->FetchManifest(services.content->shippedUrl(), answer());
    services.content->FetchBundle(services.content->shippedUrl(), {"../refused", ""}, answer());
    services.networkTime->Fetch(answer());
    services.account->Enter(answer());
    services.account->Login(AccountService::k_GuestLogin, answer());
    services.account->GetUser(answer());
    services.account->SetLinkedToGameService(true, answer());
    services.account->ShowBanner(1, answer());
    services.account->ShowWebPage("", "", answer());
    services.gameService->onSignInSucceeded.Add(answer());
    services.gameService->ManagedSignIn({});
    services.gameService->OpenSavedGame("a", answer());
    services.gameService->ReadSavedGame({"a", true}, answer());
    services.gameService->WriteSavedGame({"a", true}, "", answer());
    services.gameService->ReportScore("a", 1, answer());
    services.ads->Start(answer());
    services.ads->LoadRewarded("a", answer());
    services.ads->LoadAppOpen("a", answer());
    services.ads->LoadNative("a", answer());
    services.ads->LoadBillboard("a", answer());
    services.offerwall->Connect("", answer());
    services.offerwall->RequestContent("a", answer());
    services.offerwall->ShowContent("offerwall_HQ", answer());
    services.offerwall->GetBalance(answer());
    services.offerwall->Spend(1, answer());

    EXPECT_EQ(answered, 0);
    RunFrames();
    EXPECT_EQ(answered, asked);
    RunFrames(3);
    EXPECT_EQ(answered, asked);
}

TEST_F(LocalServicesTest, AServiceThatIsGoneAnswersNobody) {
    Services().account->Enter([](const AccountResult&) { ADD_FAILURE(); });
    RunFrames();
}

TEST_F(LocalServicesTest, AGuestKeepsTheirCodeAcrossRuns) {
    const TemporaryFolder folder;
    std::vector<std::string> codes;
    for (int run = 0; run < 2; ++run) {
        const Services services({}, folder.path, {});
        services.account->Enter([&](const AccountResult& result) { EXPECT_EQ(result.code == 0, run == 1); });
        services.account->Login(AccountService::k_GuestLogin, {});
        services.account->GetUser(
            [&](const AccountResult&, const AccountUser& user) { codes.push_back(user.publicCode); });
        RunFrames();
    }
    EXPECT_THAT(codes.at(0), testing::MatchesRegex("....-....-...."));
    EXPECT_EQ(codes.at(0), codes.at(1));
}

TEST_F(LocalServicesTest, AGameServiceSignOutHoldsInLaterRunsUntilThePlayerSignsInAgain) {
    const TemporaryFolder folder;
    // In each run: whether the managed sign-in is skipped, and then what the player does.
    enum class Then { Nothing, SignOut, SignIn };
    const std::vector<std::pair<bool, Then>> runs{
        {false, Then::SignOut}, {true, Then::Nothing}, {true, Then::SignIn}, {false, Then::Nothing}};
    for (const auto& [skipped, then] : runs) {
        const Services services({}, folder.path, {});
        GameService& service = *services.gameService;
        bool wasSkipped = false;
        service.ManagedSignIn([&] { wasSkipped = true; });
        RunFrames();
        EXPECT_EQ(wasSkipped, skipped);
        EXPECT_EQ(service.isSignedIn(), !skipped);
        if (then == Then::SignOut) service.SignOut();
        if (then == Then::SignIn) service.SignIn();
        RunFrames();
        EXPECT_EQ(service.isSignedIn(), then == Then::SignIn || (!skipped && then == Then::Nothing));
    }
}

TEST_F(LocalServicesTest, TheRecordFileStaysUnderItsCapAndKeepsTheNewestWholeLines) {
    const TemporaryFolder folder;
    const auto file = folder.path / "new" / "records.jsonl";
    for (int number = 0; number < 100;) {
        RecordFile records(file, 1000);
        for (int count = 0; count < 25; ++count) {
            records.Write("log", "a \"name\"", std::to_string(number++));
            ASSERT_LE(std::filesystem::file_size(file), 1000);
        }
    }
    std::vector<int> kept;
    std::istringstream lines(*Files::Read(file));
    for (std::string line; std::getline(lines, line);) kept.push_back(nlohmann::json::parse(line)["data"]);
    ASSERT_GE(kept.size(), 5);
    EXPECT_EQ(kept.back(), 99);
    EXPECT_EQ(kept.front(), 100 - std::ssize(kept));
}

TEST_F(LocalServicesTest, TheAccountNumberGivenToAnalyticsIsNeverRecordedInTheClear) {
    const TemporaryFolder folder;
    Settings settings;
    settings.records.file = folder.path / "records.jsonl";
    const Services services(settings, ShippedContent::Folder());
    const std::string key = "9f2c4e1ab7d03e55aa17c0e93e1fe3d4";
    services.account->SetAnalyticsInfo("accountNo", key);
    services.account->SetAnalyticsInfo("token", "0e3b7c1a-5d2f-4a8e-9b6c-1f2e3d4c5b6a");

    const std::string recorded = Files::Read(settings.records.file).value_or("");
    EXPECT_THAT(recorded, testing::HasSubstr("accountNo"));
    EXPECT_THAT(recorded, testing::HasSubstr("*e3d4"));
    EXPECT_THAT(recorded, testing::Not(testing::HasSubstr(key.substr(0, 8))));
    EXPECT_THAT(recorded, testing::Not(testing::HasSubstr("0e3b7c1a")));
}

}  // namespace
