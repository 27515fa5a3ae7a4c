/*
 * Drives the options panel as a player would: a test taps a switch or button, lets frames run,
 * then reads the shown texts, the save, the sound state and what a fake game service has recorded.
 * The fake leaves a sign-in open until Answer is called, so the panel can also be looked at in
 * between. The fixture brings up the managers but leaves showing the panel to each test, because
 * stored options, the motor and the sign-in state have to be set before the panel reads them.
 */
#include "engine/os/Rumble.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/app/ApplicationManager.h"
#include "game/app/title/TitleBgmPlayerPrefs.h"
#include "game/audio/SoundManager.h"
#include "game/hq/OptionPanel.h"
#include "game/platform/cloud/CloudSave.h"
#include "services/account/NotificationService.h"
#include "tests/support/OutsideTest.h"
#include "tests/support/UiTest.h"

namespace {

using testing::HasSubstr;

/// A game service whose sign-in answers only when the test says so.
struct HeldGameService : GameService {
    bool isSignedIn() const override { return signedIn; }
    // Both ways of signing in share one counter, so a test does not depend on which of them the
    // panel takes.
    void ManagedSignIn(std::function<void()> /*onSkipped*/) override { ++signIns; }
    void SignIn() override { ++signIns; }
    void SignOut() override { signedIn = false; }
    void OpenSavedGame(const std::string& name, std::function<void(SavedGame, std::string)> /*onDone*/) override {
        // The callback is dropped, so a cloud action gets no further than opening the game; tests
        // look at which names were opened, not at what came of it.
        opened.push_back(name);
    }
    void ReadSavedGame(const SavedGame&, std::function<void(std::string, std::string)>) override {}
    void WriteSavedGame(const SavedGame&, const std::string&, std::function<void(SavedGame, std::string)>) override {}
    void ReportScore(const std::string& leaderboard, long long score, std::function<void(bool)>) override {
        reported.emplace_back(leaderboard, score);
    }
    void ShowLeaderboard(const std::string&, std::function<void()>) override {}

    // The state changes before the signal is raised, so a listener that asks isSignedIn already
    // gets the new answer. No SignIn call is needed first, which lets a test play a sign-in that
    // did not come from the panel.
    void Answer(bool succeeded) {
        signedIn = succeeded;
        (succeeded ? onSignInSucceeded : onSignInFailed).Raise();
    }

    bool signedIn = false;
    int signIns = 0;
    std::vector<std::string> opened;
    std::vector<std::pair<std::string, long long>> reported;
};

// The panel is found anew by its id on each access, so no reference is kept that a Reboot would
// leave dangling.
class OptionPanelTest : public UiTest<OutsideTest> {
protected:
    OptionPanelTest() {
        // A motor that does nothing is enough to make the vibration line appear; with a null motor
        // the panel hides it.
        Rumble::SetMotor([](const Rumble::Pulse&) {});
        StartRun();
        SoundManager::ResetLevels();
    }
    ~OptionPanelTest() override {
        // Motor and sound levels are set through static calls and outlive the fixture, so they are
        // put back for the next test.
        Rumble::SetMotor(nullptr);
        SoundManager::ResetLevels();
    }

    static void StartRun() {
        PlatformManager::Instance().Init();
        ApplicationManager::Instance().Init();
        GlobalUI::Instance().Init();
    }

    /// A new process on the same store, with the panel shown again.
    void Reboot() {
        // The managers have to come up again between the restart and the panel. The panel then
        // shows what was stored, not what the previous one held in memory.
        Restart();
        StartRun();
        ShowPanel();
    }

    void ShowPanel() {
        Show(R"(<OptionPanel id="panel"/>)");
        RunFrames(2);
    }

    OptionPanel& Panel() const { return Find<OptionPanel>("panel"); }
    std::string Says(std::string_view id) const { return Find<Text>(id).GetText(); }
    bool AreServiceButtonsUsable() const {
        return Find<Button>("gameCenterButton").IsInteractable() && Find<Button>("cloudSaveButton").IsInteractable() &&
               Find<Button>("cloudLoadButton").IsInteractable();
    }
    void TapOn(std::string_view id) {
        Tap(Middle(id));
        RunFrames(2);
    }

    // Member initialisers run before the constructor body, so the fake is already in place when
    // StartRun initialises the managers.
    HeldGameService& gameService = Replace<HeldGameService>(services.gameService);
};

TEST_F(OptionPanelTest, EachSwitchShowsItsStoredOptionAndAFlipIsStoredAndActsAtOnce) {
    // Two options start on and two off, so the texts are checked in both states and the taps below
    // flip in both directions.
    Save().option() = {.soundOn = false, .musicOn = true, .isLocalNotification = true, .vibration = false};
    ShowPanel();
    EXPECT_EQ(Says("bgmText"), "ON");
    EXPECT_EQ(Says("soundText"), "OFF");
    EXPECT_EQ(Says("pushText"), "ON");
    EXPECT_EQ(Says("vibrationText"), "OFF");

    TapOn("bgm");
    EXPECT_EQ(Says("bgmText"), "OFF");
    EXPECT_TRUE(SoundManager::muteMusic());
    // The title keeps preferences of its own for music and sound, and a flip has to carry over to
    // them as well as to the sound manager.
    EXPECT_FALSE(TitleBgmPlayerPrefs::titleBgmOn());
    TapOn("sound");
    // Game sounds and interface sounds hang on the same switch: neither may be muted here, and
    // both must be once it is turned off again below.
    EXPECT_FALSE(SoundManager::muteSounds() || SoundManager::muteUISounds());
    EXPECT_TRUE(TitleBgmPlayerPrefs::titleSoundOn());
    TapOn("push");
    TapOn("vibration");

    // Each option was flipped once, so after the restart all four texts are the reverse of those
    // at the start.
    Reboot();
    EXPECT_EQ(Says("bgmText"), "OFF");
    EXPECT_EQ(Says("soundText"), "ON");
    EXPECT_EQ(Says("pushText"), "OFF");
    EXPECT_EQ(Says("vibrationText"), "ON");
    EXPECT_FALSE(Save().option().isLocalNotification);
    EXPECT_TRUE(Save().option().vibration);

    TapOn("sound");
    EXPECT_TRUE(SoundManager::muteSounds() && SoundManager::muteUISounds());
    EXPECT_FALSE(TitleBgmPlayerPrefs::titleSoundOn());
}

TEST_F(OptionPanelTest, TheRemindersSwitchDecidesWhetherLeavingTheGameSchedulesReminders) {
    ShowPanel();
    // With the switch untouched something must be scheduled; without this check an empty list at
    // the end would prove nothing.
    ApplicationManager::ScheduleLocalNotifications();
    EXPECT_FALSE(services.notifications->pending().empty());

    // Clears what the first call scheduled, so that it is not mistaken for the work of the second.
    services.notifications->CancelAll();
    TapOn("push");
    ApplicationManager::ScheduleLocalNotifications();
    EXPECT_TRUE(services.notifications->pending().empty());
}

TEST_F(OptionPanelTest, AMachineThatCannotVibrateShowsNoVibrationLine) {
    // Takes back the motor from the fixture before the panel is shown.
    Rumble::SetMotor(nullptr);
    ShowPanel();
    EXPECT_FALSE(Find("vibration").IsActiveInHierarchy());
    EXPECT_FALSE(Find("vibrationRow").IsActive());
    // A neighbouring switch is still visible, so it is the vibration line that is gone and not the
    // whole panel.
    EXPECT_TRUE(Find("push").IsActiveInHierarchy());
}

TEST_F(OptionPanelTest, SigningInFromTheAccountButtonLoadsTheCloudGameAndReportsNoScore) {
    // There is a score to report, so the empty list at the end is due to the way of signing in and
    // not to a missing score.
    Save().GetAchievement("KaijuRunPlay")->SetValue(120);
    ShowPanel();
    EXPECT_EQ(Says("gameCenterText"), ToGameText("HQ_Option_Google"));
    TapOn("gameCenterButton");
    EXPECT_EQ(gameService.signIns, 1);
    // While the answer is outstanding neither button may be usable, or a second request could
    // start on top of the first.
    EXPECT_FALSE(Find<Button>("gameCenterButton").IsInteractable() || Find<Button>("cloudLoadButton").IsInteractable());

    gameService.Answer(true);
    RunSeconds(0.5);
    EXPECT_TRUE(AreServiceButtonsUsable());
    EXPECT_EQ(Says("gameCenterText"), ToGameText("AccountLogoutTitle"));
    // Comparing the whole list proves both the name and that the game was opened just once.
    EXPECT_EQ(gameService.opened, std::vector<std::string>{CloudSave::k_SavedGameName});
    EXPECT_TRUE(gameService.reported.empty());
}

TEST_F(OptionPanelTest, AnotherSignInReportsTheRunnerScoreOnlyWhenThereIsOne) {
    ShowPanel();
    // No button was tapped, so this sign-in counts as one from elsewhere. It comes while the
    // achievement still has no value, and a score of zero is not reported.
    gameService.Answer(true);
    EXPECT_TRUE(gameService.reported.empty());

    Save().GetAchievement("KaijuRunPlay")->SetValue(120);
    gameService.Answer(true);
    const std::vector<std::pair<std::string, long long>> expected{{"Ded! Ezuvo!", 120}};
    // One entry after two sign-ins: the first left nothing behind, and the second sent the
    // achievement's value of 120.
    EXPECT_EQ(gameService.reported, expected);
    EXPECT_TRUE(gameService.opened.empty());
}

TEST_F(OptionPanelTest, AFailedSignInFreesTheButtonsAndSaysSo) {
    ShowPanel();
    TapOn("gameCenterButton");
    gameService.Answer(false);
    RunSeconds(0.5);
    // The tap had blocked the buttons, so a failure has to release them just as a success does, or
    // the player could not try again.
    EXPECT_TRUE(AreServiceButtonsUsable());
    EXPECT_THAT(TextOf(Notice()), HasSubstr(ToGameText("FailLogin")));
    EXPECT_EQ(Says("gameCenterText"), ToGameText("HQ_Option_Google"));
}

TEST_F(OptionPanelTest, ASignInThatEndsWhileThePanelIsHiddenLeavesItUsableAndUpToDateWhenShownAgain) {
    ShowPanel();
    TapOn("gameCenterButton");
    // Hides the panel between the request and its answer, so the success arrives when the panel is
    // not there to act on it.
    Panel().OnDeactive();
    gameService.Answer(true);
    RunFrames(2);

    Panel().Show();
    RunFrames(2);
    EXPECT_TRUE(AreServiceButtonsUsable());
    // The text was still the sign-in one when the panel was hidden, so showing it has to read the
    // state of the service again.
    EXPECT_EQ(Says("gameCenterText"), ToGameText("AccountLogoutTitle"));
    // The load that the dropped sign-in would have started is not started by a later one.
    gameService.Answer(true);
    EXPECT_TRUE(gameService.opened.empty());
}

TEST_F(OptionPanelTest, SigningOutAsksFirstAndDimsTheCloudButtons) {
    // Set before the panel is shown, so it opens with the account button as a sign-out and with
    // the cloud icons lit.
    gameService.signedIn = true;
    ShowPanel();
    const Color lit = Find<Image>("cloudSaveIconImage").color;
    TapOn("gameCenterButton");
    RunSeconds(0.5);
    EXPECT_THAT(TextOf(Question()), HasSubstr(ToGameText("AccountLogoutNotification")));
    Question().OkEvent();
    RunSeconds(0.5);
    EXPECT_FALSE(gameService.signedIn);
    EXPECT_EQ(Says("gameCenterText"), ToGameText("HQ_Option_Google"));
    // Checked against the lit colour too: if the off colour happened to equal it, the next line
    // would pass without any dimming.
    EXPECT_NE(Find<Image>("cloudSaveIconImage").color, lit);
    EXPECT_EQ(Find<Image>("cloudSaveIconImage").color, Panel().cloudOffColor);
}

TEST_F(OptionPanelTest, CloudButtonsOpenTheSavedGameOnlyWhenSignedIn) {
    ShowPanel();
    for (const auto* button : {"cloudSaveButton", "cloudLoadButton"}) {
        TapOn(button);
        RunSeconds(0.5);
        EXPECT_THAT(TextOf(Notice()), HasSubstr(ToGameText("LoginNotice_GooglePlay"))) << button;
        // The notice is closed before the next button is tried, so that the second tap reaches the
        // panel and has to bring up a notice of its own.
        Notice().OkEvent();
        RunSeconds(0.5);
    }
    EXPECT_TRUE(gameService.opened.empty());

    gameService.Answer(true);
    RunFrames(2);
    TapOn("cloudSaveButton");
    // The sign-in above did not come from the account button and so opened nothing itself; the
    // single opening is that of the tap.
    EXPECT_EQ(gameService.opened.size(), 1);
}

TEST_F(OptionPanelTest, TheBackKeyHidesThePanelAndThenReachesTheHandlerBefore) {
    int earlier = 0;
    // Registered before the panel is shown, so that the panel's own handler goes in front of it.
    ApplicationManager::Instance().SetBackKeyEvent({[&earlier] { ++earlier; }});
    ShowPanel();
    Input::Back();
    RunFrames(2);
    EXPECT_FALSE(Panel().IsActive());
    // The first press is used up by the panel. Hiding it must give the key back, so that the
    // second press reaches the earlier handler.
    EXPECT_EQ(earlier, 0);
    Input::Back();
    RunFrames(2);
    EXPECT_EQ(earlier, 1);
}

TEST_F(OptionPanelTest, TheSupportPageLiftsTheSpinnerWhenItCloses) {
    ShowPanel();
    TapOn("csButton");
    RunSeconds(1);
    EXPECT_TRUE(IsShown("SupportPage"));
    // The search starts from the page, so it is the page's own cancel button that is pressed, not
    // another object of that name.
    World::FindObject("SupportPage")->FindDescendant("cancelButton")->Get<Button>()->onClick.Raise();
    RunSeconds(1);
    EXPECT_FALSE(IsSpinning());
}

}  // namespace
