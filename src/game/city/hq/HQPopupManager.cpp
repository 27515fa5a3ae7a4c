#include "game/city/hq/HQPopupManager.h"

#include <ranges>

#include "game/city/hq/HQConfirmPopup.h"
#include "game/collections/dungeon/DungeonHeroSelectPopup.h"
#include "game/collections/dungeon/DungeonKaijuCardSelectPopup.h"
#include "game/collections/dungeon/MovieDungeonCostumeInfoPopup.h"
#include "game/collections/dungeon/MovieDungeonPopup.h"
#include "game/collections/dungeon/MovieDungeonReadyPopup.h"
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

void HQPopupManager::OpenCashCostPopup(std::string title, std::string description, std::string price,
                                       Callback callback) {
    cashCostPopup->Enqueue({std::move(title), std::move(description), std::move(price), "True"}, std::move(callback));
}

void HQPopupManager::OpenMovieDungeonPopup() {
    movieDungeonPopup->Enqueue();
}

void HQPopupManager::OpenMovieDungeonCostumeInfoPopup(std::string dungeonID) {
    movieDungeonCostumeInfoPopup->Enqueue({std::move(dungeonID)});
}

void HQPopupManager::OpenMovieDungeonReadyPopup(std::string dungeonID, int level) {
    movieDungeonReadyPopup->Enqueue({std::move(dungeonID), std::to_string(level)});
}

void HQPopupManager::OpenMovieDungeonCardSelectPopup(std::string dungeonID, Callback callback) {
    movieDungeonCardSelectPopup->Enqueue({std::move(dungeonID)}, callback, callback);
}

void HQPopupManager::OpenMovieDungeonHeroSelectPopup(std::string dungeonID, Callback callback) {
    movieDungeonHeroSelectPopup->Enqueue({std::move(dungeonID)}, callback, callback);
}

std::vector<BasePopup*> HQPopupManager::AllPopups() const {
    return {confirmPopup.Get(),
            languagePopup.Get(),
            cashCostPopup.Get(),
            movieDungeonPopup.Get(),
            movieDungeonCostumeInfoPopup.Get(),
            movieDungeonReadyPopup.Get(),
            movieDungeonCardSelectPopup.Get(),
            movieDungeonHeroSelectPopup.Get()};
}

bool HQPopupManager::IsAnyShown() const {
    return std::ranges::any_of(AllPopups(), [](const BasePopup* popup) { return popup->IsActive(); });
}

void HQPopupManager::CloseAll() {
    // The latest layer first, so that none opens again under the ones still to close.
    for (BasePopup* popup : AllPopups() | std::views::reverse) {
        if (popup->IsActive()) popup->CancelEvent();
    }
}
