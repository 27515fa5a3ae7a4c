/*
 * Fills in the shared part of the ad popups and ties the pause to their life: Init pauses, and
 * either wrapped callback resumes.
 */
#include "game/ads/AdRewardDisplay.h"

#include "engine/ui/Text.h"
#include "game/core/TimeManager.h"

DEFINE_COMPONENT(AdRewardDisplay)

namespace {

// Indices into `paramArray`, so the order must match what callers send.
enum Parameter { k_Title, k_Description, k_Button, k_Kind, k_Amount };

Callback ThenResume(Callback callback) {
    return [callback = std::move(callback)] {
        // Guarded, so that a failing callback still reaches the resume below.
        Guarded(callback.Owner(), callback);
        TimeManager::Instance().ResumeAll();
    };
}

}  // namespace

void AdRewardDisplay::Init(const PopupInfo& popupInfo) {
    TimeManager::Instance().PauseAll();
    const std::vector<std::string>& parameters = popupInfo.paramArray;
    BasePopup::Init(
        {popupInfo.popup, parameters, ThenResume(popupInfo.okCallback), ThenResume(popupInfo.cancelCallback)});
    if (parameters.empty()) return;

    // `at` throws on a short list: a list that is not empty needs four entries, and five for a
    // coin or Rodad sum.
    titleText->SetText(parameters.at(k_Title));
    descText->SetText(parameters.at(k_Description));
    buttonText->SetText(parameters.at(k_Button));
    const std::string_view kind = KindOf(popupInfo);
    if (kind != k_Coin && kind != k_Rodad) return;
    coinObject->SetActive(kind == k_Coin);
    cashObject->SetActive(kind == k_Rodad);
    (kind == k_Coin ? coin : cashText)->SetText(parameters.at(k_Amount));
}

std::string_view AdRewardDisplay::KindOf(const PopupInfo& popupInfo) {
    // The view points into `popupInfo` and must not outlive it.
    return popupInfo.paramArray.empty() ? std::string_view() : popupInfo.paramArray.at(k_Kind);
}
