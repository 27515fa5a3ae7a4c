#include "game/city/hq/HQPopupManager.h"

#include "game/city/hq/HQConfirmPopup.h"
#include "game/collections/costumes/OperatorRoomPopup.h"
#include "game/collections/heroes/GainHeroPopup.h"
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

void HQPopupManager::OpenOperatorRoomPopup() {
    operatorRoomPopup->Enqueue();
}

void HQPopupManager::OpenGainHeroPopup(std::string heroID, Callback callback) {
    gainHeroPopup->Enqueue({std::move(heroID)}, callback, callback);
}

bool HQPopupManager::IsAnyShown() const {
    const BasePopup* popups[] = {confirmPopup.Get(), languagePopup.Get(), operatorRoomPopup.Get(), gainHeroPopup.Get()};
    return std::ranges::any_of(popups, [](const BasePopup* popup) { return popup->IsActive(); });
}

void HQPopupManager::CloseAll() {
    if (confirmPopup->IsActive()) confirmPopup->CancelEvent();
    if (operatorRoomPopup->IsActive()) operatorRoomPopup->CancelEvent();
}
