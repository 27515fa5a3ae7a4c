/*
 * Runs the settings page: it shows the saved options, writes each switch back when clicked, and
 * leads to the language, credits, support and cloud functions. Button handlers are attached in
 * OnCreated, while the sign-in results are heard only between OnEnabled and OnDisabled. A sign-in
 * begun here locks the account and cloud buttons and notes in m_NextActionType what should follow.
 * The success or failure handler then unlocks them, clears the note and redraws the account part
 * from the service's own state.
 */
#include "game/hq/OptionPanel.h"

#include "engine/os/Rumble.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/ApplicationManager.h"
#include "game/app/BuildUtils.h"
#include "game/app/SceneLoader.h"
#include "game/app/title/TitleBgmPlayerPrefs.h"
#include "game/audio/SoundManager.h"
#include "game/city/hq/HQPopupManager.h"
#include "game/core/StringUtils.h"
#include "game/platform/PlatformManager.h"
#include "game/platform/cloud/CloudSave.h"
#include "game/platform/cloud/RunnerLeaderboard.h"
#include "game/state/SaveData.h"
#include "game/text/LanguageUtils.h"
#include "game/ui/GlobalUI.h"
#include "game/ui/controls/ToggleButton.h"
#include "services/Services.h"

DEFINE_COMPONENT(OptionPanel)

namespace {

GameService& Service() {
    return *Services::Instance().gameService;
}

// Takes text ids, not finished texts, and looks them up in the current language at the moment of
// showing.
void ShowNotice(std::string_view titleID, std::string_view textID) {
    GlobalUI::Instance().ShowCommonNoticePopup(ToGameText(titleID), ToGameText(textID), ToGameText("Ok"));
}

}  // namespace

void OptionPanel::OnCreated() {
    csButton->onClick.Add(this, &OptionPanel::OnBaseBasePlateClick);
    gameCenterButton->onClick.Add(this, &OptionPanel::OnGameCenterClick);
    cloudSaveButton->onClick.Add(this, &OptionPanel::OnCloudSaveClick);
    cloudLoadButton->onClick.Add(this, &OptionPanel::OnCloudLoadClick);
    cloudSaveIconImage->SetSprite(cloudSaveSprite_Google);
    cloudLoadIconImage->SetSprite(cloudLoadSprite_Google);
    cloudLoadIconImage->SetNativeSize();
    languageButton->onClick.Add(this, &OptionPanel::OpenLanguagePopup);
    creditButton->onClick.Add(this, [] { SceneLoader::Instance().GotoCredit(); });
}

void OptionPanel::OnEnabled() {
    // InitToggles adds click handlers, so running it at each showing would make one click act
    // several times.
    if (!m_IsFilled) {
        m_IsFilled = true;
        InitToggles();
        SetVersionText();
        SetIDText();
        SetCurrentLanguageText();
    }
    Service().onSignInSucceeded.Add(this, &OptionPanel::OnUserLoginSucceeded);
    Service().onSignInFailed.Add(this, &OptionPanel::OnUserLoginFailed);
    ApplicationManager::Instance().SetBackKeyEvent({this, &OptionPanel::OnDeactive});
    // A sign-in that was still running when the panel was hidden answered nobody: start afresh.
    m_NextActionType = NextActionType::None;
    // The buttons may still be locked by that sign-in, whose result the hidden panel did not hear.
    SetGameServiceButtonInteractable(true);
    SetGameCenterRelated();
}

void OptionPanel::OnDisabled() {
    // Pairs with the two Add calls in OnEnabled; without it every showing would add another
    // handler, and one failed login would bring up several notices.
    Service().onSignInSucceeded.RemoveAllOf(this);
    Service().onSignInFailed.RemoveAllOf(this);
}

void OptionPanel::OnDeactive() {
    SetActive(false);
    // Names the same object and method that OnEnabled registered.
    ApplicationManager::Instance().CancelBackKeyEvent({this, &OptionPanel::OnDeactive});
}

void OptionPanel::InitToggles() {
    OptionSave& option = Save().option();
    // Each switch takes its saved state before its handler is added, so filling the page cannot
    // trigger a save.
    bgm->SetIsOn(option.musicOn);
    // The switch handlers capture nothing and fetch the options anew at each click, so they don't
    // depend on the local reference above.
    bgm->onClick.Add(this, [](bool isOn) {
        Save().option().musicOn = isOn;
        Save().SaveOptions();
        // The switch says "on" where the sound manager asks for "mute", hence the negation.
        SoundManager::SetMuteMusic(!isOn);
        TitleBgmPlayerPrefs::SetTitleBgmOn(isOn);
    });
    sound->SetIsOn(option.soundOn);
    sound->onClick.Add(this, [](bool isOn) {
        Save().option().soundOn = isOn;
        Save().SaveOptions();
        // One switch governs both the game's sounds and those of the interface, so the two mutes
        // must change together.
        SoundManager::SetMuteSounds(!isOn);
        SoundManager::SetMuteUISounds(!isOn);
        TitleBgmPlayerPrefs::SetTitleSoundOn(isOn);
    });
    push->SetIsOn(option.isLocalNotification);
    push->onClick.Add(this, [](bool isOn) {
        Save().option().isLocalNotification = isOn;
        Save().SaveOptions();
    });
    // Vibration has to stay the last switch: the return below would skip any set up after it on a
    // device that cannot rumble.
    if (!Rumble::IsAvailable()) {
        // The switch's line goes with it, so that no caption is left without a control.
        vibration->Object().Parent()->SetActive(false);
        return;
    }
    vibration->SetIsOn(option.vibration);
    vibration->onClick.Add(this, [](bool isOn) {
        Save().option().vibration = isOn;
        Save().SaveOptions();
    });
}

void OptionPanel::SetVersionText() {
    const BuildVersion version = BuildUtils::GetBuildVersion();
    // A build without a commit text shows three numbers, not a dangling point.
    const std::string numbers = Format("Ver {0}.{1}.{2}", version.major, version.minor, version.patch);
    // Version 1.2.3 with the commit "abc" reads "Ver 1.2.3.abc".
    versionText->SetText(version.commit.empty() ? numbers : Format("{0}.{1}", numbers, version.commit));
}

void OptionPanel::SetIDText() {
    idText->SetText("ZEZUzoz: " + PlatformManager::Instance().platform->userPublicKey());
}

void OptionPanel::SetCurrentLanguageText() {
    currentLanguageText->SetText(std::string(LanguageUtils::GetGameLanguageText()));
}

void OptionPanel::SetGameCenterRelated() {
    // The service is asked each time instead of keeping a flag here, so this has to be called
    // after every change of the sign-in state.
    if (Service().isSignedIn()) {
        GameCenterRelatedOn();
    } else {
        GameCenterRelatedOff();
    }
}

void OptionPanel::GameCenterRelatedOn() {
    gameCenterText->SetText(ToGameText("AccountLogoutTitle"));
    TintCloudButtons(cloudOnColor, cloudOnFontColor);
}

void OptionPanel::GameCenterRelatedOff() {
    gameCenterText->SetText(ToGameText("HQ_Option_Google"));
    TintCloudButtons(cloudOffColor, cloudOffFontColor);
}

// Changes colours only. In the signed-out look the cloud buttons can still be clicked, and their
// handlers answer with a notice.
void OptionPanel::TintCloudButtons(Color imageColor, Color fontColor) {
    for (const Ref<Image>& image : {cloudSaveFrameImage, cloudSaveIconImage, cloudLoadFrameImage, cloudLoadIconImage}) {
        image->color = imageColor;
    }
    cloudSaveText->color = cloudLoadText->color = fontColor;
}

// The three are locked together because they all depend on the sign-in. Whatever locks them needs
// a way back: both result handlers unlock them, and so does the next OnEnabled.
void OptionPanel::SetGameServiceButtonInteractable(bool value) {
    gameCenterButton->SetInteractable(value);
    cloudSaveButton->SetInteractable(value);
    cloudLoadButton->SetInteractable(value);
}

void OptionPanel::OpenLanguagePopup() {
    HQPopupManager::Instance().OpenLanguagePopup();
}

void OptionPanel::OnGameCenterClick() {
    if (Service().isSignedIn()) {
        // Signing out waits for the player's consent; until then nothing changes.
        GlobalUI::Instance().ShowCommonYesNoPopup(ToGameText("AccountLogoutTitle"),
                                                  ToGameText("AccountLogoutNotification"), ToGameText("Ok"),
                                                  {this, [this] {
                                                       // The sign-out comes first, since the redraw after
                                                       // it reads the service's state.
                                                       Service().SignOut();
                                                       SetGameCenterRelated();
                                                   }});
        return;
    }
    // The lock and the next action are set before SignIn, so they already hold if the result
    // arrives during the call.
    SetGameServiceButtonInteractable(false);
    m_NextActionType = NextActionType::Load;
    Service().SignIn();
}

void OptionPanel::OnUserLoginSucceeded() {
    SetGameServiceButtonInteractable(true);
    SetGameCenterRelated();
    // The exchange reads the action and clears it in one step, so a later success cannot open the
    // cloud load again. A success with no load pending, such as a sign-in begun elsewhere, goes on
    // to report the leaderboard score instead.
    if (std::exchange(m_NextActionType, NextActionType::None) == NextActionType::Load) {
        CloudSave::Instance().OpenSavedGame(CloudSave::ActionType::Load);
        return;
    }
    ReportLeaderboardScore();
}

void OptionPanel::OnUserLoginFailed() {
    // Dropping the pending load keeps a later sign-in, begun elsewhere, from loading a saved game
    // unasked.
    m_NextActionType = NextActionType::None;
    SetGameServiceButtonInteractable(true);
    SetGameCenterRelated();
    ShowNotice("Error", "FailLogin");
}

void OptionPanel::ReportLeaderboardScore() {
    RunnerLeaderboard::ReportScore();
}

void OptionPanel::OnCloudSaveClick() {
    // Signed out, the click only tells the player to log in; it does not start a sign-in itself.
    // Loading follows the same rule.
    if (Service().isSignedIn()) {
        CloudSave::Instance().OpenSavedGame(CloudSave::ActionType::Save);
    } else {
        ShowNotice("SaveTitle", "LoginNotice_GooglePlay");
    }
}

void OptionPanel::OnCloudLoadClick() {
    if (Service().isSignedIn()) {
        CloudSave::Instance().OpenSavedGame(CloudSave::ActionType::Load);
    } else {
        ShowNotice("LoadTitle", "LoginNotice_GooglePlay");
    }
}

void OptionPanel::OnBaseBasePlateClick() {
    // The spinner goes up before the page is requested, so the handler's hide comes after it even
    // when the answer is immediate. The handler captures nothing and thus still works once the
    // panel is gone.
    GlobalUI::Instance().ShowCommonLoadingUI();
    // Whatever the page reports, the spinner must go: the handler has no owner.
    PlatformManager::Instance().ShowBasePlate(
        [](int, const std::string&) { GlobalUI::Instance().HideCommonLoadingUI(); });
}
