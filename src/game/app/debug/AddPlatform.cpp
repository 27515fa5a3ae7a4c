/*
 * Registers debug entries that send sample log records, call the platform and game services, and
 * switch scenes or the loading screen. Registration calls none of these; each callback fetches its
 * singleton when pressed. Texts and accounts for the tests come from the debug settings, and the
 * entries for the test user and the home page do nothing when their setting is empty. The fixed
 * samples are the constants below.
 */
#include "engine/core/OptionRegistry.h"
#include "game/app/SceneLoader.h"
#include "game/app/debug/DebugOptions.h"
#include "game/core/StringUtils.h"
#include "game/platform/PlatformManager.h"
#include "game/platform/Zib.h"
#include "game/platform/cloud/RunnerLeaderboard.h"
#include "game/telemetry/records/UserLogs.h"
#include "game/ui/GlobalUI.h"
#include "services/Services.h"
#include "services/game_service/GameService.h"

using namespace debug_entry;

namespace {
constexpr int k_TestPushID = 100;
constexpr int k_TestPushSeconds = 30;
constexpr auto k_WebTitle = "VELQA";
constexpr auto k_SampleLogType = "Char_LevelUp";
// A raw string, so the quotes of the JSON need no escapes. It goes out as text, and nothing here
// checks that it is well formed.
constexpr auto k_SampleLog = R"({"charName":"SampleHero","exp":7094400,"expGet":100,"gameMoneyGet":1200})";
constexpr auto k_SampleFunnel = "User_Create";
constexpr int k_SampleErrorCode = 403;
constexpr auto k_SampleErrorText = "Any situation explanation";

// Gives a reference into the settings that `Services` holds, not a copy. Callers ask for it at
// each press and so see the values of that moment.
const Settings::Debug& DebugSettings() {
    return Services::Instance().settings.debug;
}

void AddLogs(OptionRegistry& registry) {
    AddAction(registry, "Zib Test", "FunnelLog", [] { Zib::Instance().SendFunnel(k_SampleFunnel); });
    AddAction(registry, "Zib Test", "VQLog", [] { Zib::Instance().SendVQLog(k_SampleLogType, k_SampleLog); });
    // The record is a temporary that is built at the press and sent at once, so it is filled from
    // the state of that moment, not of the registration.
    AddAction(registry, "Zib Test", "VQLog_UserAccessConnectLog", [] { UserAccessConnectLog().SendLog(); });
    AddAction(registry, "Zib Test", "VQLog_UserCreateLog", [] { UserCreateLog().SendLog(); });
    // The battle sends its own stage records; this entry only keeps its place in the list.
    AddAction(registry, "Zib Test", "StageLog", [] {});
    AddAction(registry, "Zib Test", "ErrorLog",
              [] { Zib::Instance().SendErrorLog(k_SampleErrorCode, k_SampleErrorText); });
    AddAction(registry, "Zib Test", "UserInfo", [] {
        // Without a test user the token is not sent either, as it would belong to nobody.
        if (DebugSettings().testUser.empty()) return;
        Zib::Instance().SetVelqaAnalyticsUserInfo(DebugSettings().testUser);
        Zib::Instance().SetVelqaAnalyticsUserExtraInfo("token", DebugSettings().testToken);
    });
}

void AddPlatformCalls(OptionRegistry& registry) {
    AddAction(registry, "Platform", "SignInGameCenter", [] { Services::Instance().gameService->SignIn(); });
    AddAction(registry, "Platform", "SignOutGameCenter", [] { Services::Instance().gameService->SignOut(); });
    AddAction(registry, "Platform", "ShowLeaderboardUI_RunKaiju", [] {
        GameService& service = *Services::Instance().gameService;
        // Signed out, the press does nothing; it does not start a sign-in, which has its own entry
        // above.
        if (service.isSignedIn()) service.ShowLeaderboard(RunnerLeaderboard::k_Leaderboard, nullptr);
    });
    AddAction(registry, "Platform", "SendLocalPush", [] {
        // Uses the fixed id 100 and a delay of 30 seconds, with title and payload from the
        // settings. The toast below appears at once, so the tester sees that the press worked
        // before the push is due.
        PlatformManager::Instance().SendLocalPush(k_TestPushID, k_TestPushSeconds, DebugSettings().pushTitle,
                                                  DebugSettings().pushPayload);
        GlobalUI::Instance().ShowCommonToast(ToGameText("Debug_LocalPushNotice"));
    });
    AddAction(registry, "Platform", "CancelLocalPush", [] { PlatformManager::Instance().CancelLocalPushAll(); });
    AddAction(registry, "Platform", "ShowBaseplafte", [] { PlatformManager::Instance().ShowBasePlate({}); });
    AddAction(registry, "Platform", "ShowWeb", [] {
        // An empty address ends the press before any web view is asked for.
        if (DebugSettings().homePage.empty()) return;
        PlatformManager::Instance().ShowWeb(k_WebTitle, DebugSettings().homePage, {});
    });
}
}  // namespace

void DebugOptions::AddPlatform(OptionRegistry& registry) {
    // The groups are registered in this order, followed by the scene and loading entries.
    AddLogs(registry);
    AddPlatformCalls(registry);
    AddAction(registry, "Scene Change", "GoTitle", [] { SceneLoader::Instance().GotoTitle(); });
    AddAction(registry, "Scene Change", "GoBrazil", [] { SceneLoader::Instance().GotoBrazil(); });
    // Showing and hiding are separate entries, and this one sets no timer: the loading screen
    // stays until something hides it.
    AddAction(registry, "Loading UI", "ShowLoading", [] { GlobalUI::Instance().ShowCommonLoadingUI(); });
    AddAction(registry, "Loading UI", "HideLoading", [] { GlobalUI::Instance().HideCommonLoadingUI(); });
}
