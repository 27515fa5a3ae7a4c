/*
 * Offers cloud save and load, and follows the game service's sign-in state while it is enabled. A
 * click goes through one check: a signed-in user starts the operation in CloudSave, anyone else
 * gets a login notice. Sign-in events recolour the buttons, and a success also reports the runner
 * score. Enabling subscribes to those events and takes over the back key; disabling ends the first
 * and closing the second.
 */
#include "game/platform/cloud/CloudPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/ApplicationManager.h"
#include "game/core/StringUtils.h"
#include "game/platform/cloud/RunnerLeaderboard.h"
#include "game/ui/GlobalUI.h"
#include "services/Services.h"

DEFINE_COMPONENT(CloudPanel)

namespace {

GameService& Service() {
    return *Services::Instance().gameService;
}

}  // namespace

void CloudPanel::OnDeactive() {
    SetActive(false);
    ApplicationManager::Instance().CancelBackKeyEvent({this, &CloudPanel::OnDeactive});
}

void CloudPanel::OnCreated() {
    cloudSaveButton->onClick.Add(this, &CloudPanel::OnCloudSaveClick);
    cloudLoadButton->onClick.Add(this, &CloudPanel::OnCloudLoadClick);
    if (cancelButton) cancelButton->onClick.Add(this, &CloudPanel::OnDeactive);
}

// Sign-in may change while the panel is disabled and hears no events, so the colours are set
// afresh here.
void CloudPanel::OnEnabled() {
    Service().onSignInSucceeded.Add(this, &CloudPanel::OnUserLoginSucceeded);
    Service().onSignInFailed.Add(this, &CloudPanel::OnUserLoginFailed);
    ApplicationManager::Instance().SetBackKeyEvent({this, &CloudPanel::OnDeactive});
    InitTextDescription();
    SetGameCenterRelated();
}

// Undoes the subscriptions of OnEnabled, which are made anew each time the panel is enabled.
void CloudPanel::OnDisabled() {
    Service().onSignInSucceeded.RemoveAllOf(this);
    Service().onSignInFailed.RemoveAllOf(this);
}

void CloudPanel::StartIfSignedIn(CloudSave::ActionType action, std::string_view titleID) {
    // Asked at the click, since the dimmed colours of a signed-out user do not block the buttons.
    if (Service().isSignedIn()) {
        CloudSave::Instance().OpenSavedGame(action);
    } else {
        GlobalUI::Instance().ShowCommonNoticePopup(ToGameText(titleID), ToGameText("LoginNotice_GooglePlay"));
    }
}

void CloudPanel::ReportLeaderboardScore() {
    RunnerLeaderboard::ReportScore();
}

void CloudPanel::InitTextDescription() {
    // An interval of 5400 seconds reaches the description text as 1.5.
    const double hours = TimeSpan::FromSeconds(CloudSave::Instance().loadInterval()).totalHours();
    TitleText->SetText(ToGameText(TitleTextId));
    TimeDescriptionText->SetText(FormatGameText(TimeDescriptionTextId, hours));
}

void CloudPanel::OnUserLoginSucceeded() {
    SetGameServiceButtonInteractable(true);
    SetGameCenterRelated();
    ReportLeaderboardScore();
}

void CloudPanel::OnUserLoginFailed() {
    SetGameServiceButtonInteractable(true);
    SetGameCenterRelated();
    GlobalUI::Instance().ShowCommonNoticePopup(ToGameText("Error"), ToGameText("FailLogin"));
}

void CloudPanel::SetGameServiceButtonInteractable(bool interactable) {
    cloudSaveButton->SetInteractable(interactable);
    cloudLoadButton->SetInteractable(interactable);
}

void CloudPanel::SetGameCenterRelated() {
    const bool isOn = Service().isSignedIn();
    for (const Ref<Image>& image : {cloudSaveFrameImage, cloudSaveIconImage, cloudLoadFrameImage, cloudLoadIconImage}) {
        image->color = isOn ? cloudOnColor : cloudOffColor;
    }
    cloudSaveText->color = cloudLoadText->color = isOn ? cloudOnFontColor : cloudOffFontColor;
}
