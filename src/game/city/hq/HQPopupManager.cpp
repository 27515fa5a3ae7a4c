#include "game/city/hq/HQPopupManager.h"

#include "game/city/hq/HQConfirmPopup.h"
#include "game/collections/packs/GainCardPackPopup.h"
#include "game/text/LanguagePopup.h"
#include "game/ui/PopupController.h"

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

void HQPopupManager::OpenGainCardPackPopup(std::string cardPackID, Callback callback) {
    gainCardPackPopup->Enqueue({std::move(cardPackID)}, {}, std::move(callback));
}

bool HQPopupManager::IsAnyShown() const {
    const BasePopup* popups[] = {confirmPopup.Get(), languagePopup.Get(), gainCardPackPopup.Get()};
    return std::ranges::any_of(popups, [](const BasePopup* popup) { return popup->IsActive(); });
}

void HQPopupManager::CloseAll() {
    if (confirmPopup->IsActive()) confirmPopup->CancelEvent();
}
