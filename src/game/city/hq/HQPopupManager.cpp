#include "game/city/hq/HQPopupManager.h"

#include "game/city/hq/HQConfirmPopup.h"
#include "game/city/moon/MoonstoneAdsPopup.h"
#include "game/text/LanguagePopup.h"
#include "game/ui/PopupController.h"
#include "game/ui/popups/SimpleMessagePopup.h"

DEFINE_COMPONENT(HQPopupManager)

void HQPopupManager::Init() {
    PopupController::InitAllBelow(Object());
}

void HQPopupManager::OpenConfirmPopup(std::string title, std::string description, std::string buttonText,
                                      bool useCoinIcon, Callback callback) {
    confirmPopup->Enqueue(
        {std::move(title), std::move(description), std::move(buttonText), useCoinIcon ? "True" : "False"},
        std::move(callback));
}

void HQPopupManager::OpenLanguagePopup() {
    languagePopup->Enqueue();
}

void HQPopupManager::OpenGainMoonstonePopup(std::string reward, Callback callback) {
    gainMoonstonePopup->Enqueue({std::move(reward)}, callback, callback);
}

void HQPopupManager::OpenMoonstoneAdsPopup(std::string areaID, Callback callback) {
    moonstoneAdsPopup->Enqueue({std::move(areaID)}, callback, callback);
}

void HQPopupManager::OpenDisableMoonButtonPopup(std::string message, Callback callback) {
    disableMoonButtonPopup->Enqueue({std::move(message)}, callback, callback);
}

bool HQPopupManager::IsAnyShown() const {
    const BasePopup* popups[] = {confirmPopup.Get(), languagePopup.Get(), gainMoonstonePopup.Get(),
                                 moonstoneAdsPopup.Get(), disableMoonButtonPopup.Get()};
    return std::ranges::any_of(popups, [](const BasePopup* popup) { return popup->IsActive(); });
}

void HQPopupManager::CloseAll() {
    if (confirmPopup->IsActive()) confirmPopup->CancelEvent();
}
