/*
 * Queues the HQ's popups, turning typed arguments into the list of strings that a popup reads by
 * position. An Open method passes that list to its popup's Enqueue, with the caller's callback in
 * one or both of the two places after it. Popups() is the single list behind IsAnyShown and
 * CloseAll, so a popup left out of it would be neither noticed nor closed.
 */
#include "game/city/hq/HQPopupManager.h"

#include <ranges>

#include "game/city/hq/HQConfirmPopup.h"
#include "game/city/moon/MoonstoneAdsPopup.h"
#include "game/collections/costumes/OperatorRoomPopup.h"
#include "game/collections/dungeon/DungeonHeroSelectPopup.h"
#include "game/collections/dungeon/DungeonKaijuCardSelectPopup.h"
#include "game/collections/dungeon/MovieDungeonCostumeInfoPopup.h"
#include "game/collections/dungeon/MovieDungeonPopup.h"
#include "game/collections/dungeon/MovieDungeonReadyPopup.h"
#include "game/collections/heroes/GainHeroPopup.h"
#include "game/collections/packs/GainCardPackPopup.h"
#include "game/core/StringUtils.h"
#include "game/hq/artifacts/ArtifactDetailPopup.h"
#include "game/hq/artifacts/ArtifactDetailPreviewPopup.h"
#include "game/hq/artifacts/ArtifactLotsPopup.h"
#include "game/hq/artifacts/GainArtifactPopup.h"
#include "game/hq/timetravel/AfterTimeTravelPopup.h"
#include "game/hq/timetravel/TimeTravelPopup.h"
#include "game/shop/LevelPopup.h"
#include "game/shop/achievements/AchievementPopup.h"
#include "game/shop/rewards/GainMoonstonePopup.h"
#include "game/shop/rewards/ReceiveRewardPopup.h"
#include "game/shop/rewards/TimeShardRewardPopup.h"
#include "game/state/SaveData.h"
#include "game/text/LanguagePopup.h"
#include "game/ui/PopupController.h"
#include "game/ui/popups/SimpleMessagePopup.h"

DEFINE_COMPONENT(HQPopupManager)

void HQPopupManager::Init() {
    // Works from this manager's own object downwards, so the popups have to sit below it in the
    // scene.
    PopupController::InitAllBelow(Object());
}

void HQPopupManager::OpenConfirmPopup(std::string title, std::string description, std::string buttonText,
                                      bool useCoinIcon, Callback callback) {
    // The order is that of HQConfirmPopup::Init: title, description, button text, coin flag. The
    // flag has to be the word True or False, since ParseFlag throws on anything else. The optional
    // fifth entry is left out, which leaves the button undimmed.
    confirmPopup->Enqueue(
        {std::move(title), std::move(description), std::move(buttonText), useCoinIcon ? "True" : "False"},
        std::move(callback));
}

void HQPopupManager::OpenArtifactLotsPopup(std::string cost, Callback callback) {
    // The callback fills only the first of the two places, as with the confirm popup.
    artifactLotsPopup->Enqueue({std::move(cost)}, std::move(callback));
}

void HQPopupManager::OpenArtifactDetailPopup(std::string artifactID, Callback callback) {
    // The callback is copied into both places. Moving it into one could leave the other empty, as
    // the order in which arguments are initialised is not fixed. The same holds for the other
    // methods here that pass it twice.
    artifactDetailPopup->Enqueue({std::move(artifactID)}, callback, callback);
}

void HQPopupManager::OpenArtifactDetailPreviewPopup(std::string artifactID, Callback callback) {
    artifactDetailPreviewPopup->Enqueue({std::move(artifactID)}, callback, callback);
}

void HQPopupManager::OpenGainArtifactPopup(std::string artifactID, Callback callback) {
    gainArtifactPopup->Enqueue({std::move(artifactID)}, callback, callback);
}

void HQPopupManager::OpenLevelUpArtifactPopup(std::string artifactID, Callback callback) {
    levelUpArtifactPopup->Enqueue({std::move(artifactID)}, callback, callback);
}

void HQPopupManager::OpenDestroyArtifactPopup(std::string artifactID, Callback callback) {
    destroyArtifactPopup->Enqueue({std::move(artifactID)}, callback, callback);
}

void HQPopupManager::OpenDestroyArtifactConfirmPopup(std::string reward, std::string cost, Callback callback) {
    // Reward first, then cost. Both are plain strings, so swapping them would compile and only
    // show up on screen.
    destroyArtifactConfirmPopup->Enqueue({std::move(reward), std::move(cost)}, std::move(callback));
}

void HQPopupManager::OpenTimeTravelPopup() {
    timeTravelPopup->Enqueue();
}

void HQPopupManager::OpenAfterTimeTravelPopup(Callback callback) {
    // The empty list stands in for the parameters, so that the callbacks land in their own places.
    afterTimeTravelPopup->Enqueue({}, callback, callback);
}

void HQPopupManager::OpenLanguagePopup() {
    languagePopup->Enqueue();
}

void HQPopupManager::OpenLevelPopup() {
    levelPopup->Enqueue();
}

void HQPopupManager::OpenAchievementPopup() {
    achievementPopup->Enqueue();
}

void HQPopupManager::OpenGainCardPackPopup(std::string cardPackID, Callback callback) {
    // Here the first callback is left empty and the caller's goes into the second place only, the
    // reverse of the confirm popups.
    gainCardPackPopup->Enqueue({std::move(cardPackID)}, {}, std::move(callback));
}

void HQPopupManager::OpenReceiveRewardPopup(std::string title, std::string reward, Callback callback) {
    // Title before reward; the popup can tell them apart only by position.
    receiveRewardPopup->Enqueue({std::move(title), std::move(reward)}, callback, callback);
}

void HQPopupManager::OpenGainMoonstonePopup(std::string reward, Callback callback) {
    gainMoonstonePopup->Enqueue({std::move(reward)}, callback, callback);
}

void HQPopupManager::OpenTimeTravelBoostConfirmPopup(std::string reward, std::string cost, Callback callback) {
    // Same order as the artifact's destroy confirmation: reward, then cost, with the callback in
    // the first place only.
    timeTravelBoostConfirmPopup->Enqueue({std::move(reward), std::move(cost)}, std::move(callback));
}

void HQPopupManager::OpenMoonstoneAdsPopup(std::string areaID, Callback callback) {
    moonstoneAdsPopup->Enqueue({std::move(areaID)}, callback, callback);
}

void HQPopupManager::OpenDisableMoonButtonPopup(std::string message, Callback callback) {
    disableMoonButtonPopup->Enqueue({std::move(message)}, callback, callback);
}

void HQPopupManager::OpenCashCostPopup(std::string title, std::string description, int64_t price, Callback callback) {
    // Worked out when the popup is queued, so a balance that changes while it waits does not alter
    // the flag. A balance of 500 covers a price of 500, while a price of 501 counts as short.
    const bool isShort = Save().rodad() < price;
    // Uses all five entries of the confirm popup's order: the coin icon is on whatever the price,
    // and the last flag dims the button when the balance is short.
    cashCostPopup->Enqueue(
        {std::move(title), std::move(description), Format("{0:N0}", price), "True", isShort ? "True" : "False"},
        std::move(callback));
}

void HQPopupManager::OpenMovieDungeonPopup() {
    // A second tap on the side button while the popup stands would queue it again behind itself.
    if (movieDungeonPopup->IsActive()) return;
    movieDungeonPopup->Enqueue();
}

void HQPopupManager::OpenMovieDungeonInfoPopup() {
    movieDungeonInfoPopup->Enqueue();
}

void HQPopupManager::OpenMovieDungeonCostumeInfoPopup(std::string dungeonID) {
    movieDungeonCostumeInfoPopup->Enqueue({std::move(dungeonID)});
}

void HQPopupManager::OpenMovieDungeonReadyPopup(std::string dungeonID, int level) {
    // Parameters are strings, so the level travels as decimal text: 3 becomes "3", and the popup
    // has to turn it back into a number.
    movieDungeonReadyPopup->Enqueue({std::move(dungeonID), std::to_string(level)});
}

void HQPopupManager::OpenMovieDungeonCardSelectPopup(std::string dungeonID, Callback callback) {
    dungeonKaijuCardSelectPopup->Enqueue({std::move(dungeonID)}, callback, callback);
}

void HQPopupManager::OpenMovieDungeonHeroSelectPopup(std::string dungeonID, Callback callback) {
    dungeonHeroSelectPopup->Enqueue({std::move(dungeonID)}, callback, callback);
}

void HQPopupManager::OpenOperatorRoomPopup() {
    operatorRoomPopup->Enqueue();
}

void HQPopupManager::OpenGainHeroPopup(std::string heroID, Callback callback) {
    gainHeroPopup->Enqueue({std::move(heroID)}, callback, callback);
}

// Builds a fresh list of borrowed pointers at each call. Both callers dereference every entry, so
// every popup named here has to be set before either of them runs. A new popup belongs at the
// place of its layer, because CloseAll relies on the order.
std::vector<BasePopup*> HQPopupManager::Popups() const {
    // In the order of their layers, so that the latest layers close first.
    return {confirmPopup.Get(),
            artifactDetailPopup.Get(),
            artifactDetailPreviewPopup.Get(),
            artifactLotsPopup.Get(),
            destroyArtifactConfirmPopup.Get(),
            gainArtifactPopup.Get(),
            levelUpArtifactPopup.Get(),
            destroyArtifactPopup.Get(),
            timeTravelPopup.Get(),
            afterTimeTravelPopup.Get(),
            moonstoneAdsPopup.Get(),
            disableMoonButtonPopup.Get(),
            languagePopup.Get(),
            levelPopup.Get(),
            achievementPopup.Get(),
            receiveRewardPopup.Get(),
            timeTravelBoostConfirmPopup.Get(),
            gainMoonstonePopup.Get(),
            gainCardPackPopup.Get(),
            movieDungeonPopup.Get(),
            movieDungeonInfoPopup.Get(),
            movieDungeonCostumeInfoPopup.Get(),
            movieDungeonReadyPopup.Get(),
            dungeonKaijuCardSelectPopup.Get(),
            dungeonHeroSelectPopup.Get(),
            cashCostPopup.Get(),
            operatorRoomPopup.Get(),
            gainHeroPopup.Get()};
}

bool HQPopupManager::IsAnyShown() const {
    // Only an active popup counts; one that is still waiting in a queue is not noticed.
    return std::ranges::any_of(Popups(), [](const BasePopup* popup) { return popup->IsActive(); });
}

void HQPopupManager::CloseAll() {
    // The language popup and those that show a trip's or an artifact's result close by themselves. The latest layer
    // closes first, so that none opens again under the ones still to close.
    const BasePopup* kept[] = {languagePopup.Get(),        gainArtifactPopup.Get(), levelUpArtifactPopup.Get(),
                               destroyArtifactPopup.Get(), timeTravelPopup.Get(),   afterTimeTravelPopup.Get(),
                               gainHeroPopup.Get()};
    // Walks from the last entry to the first: with confirmPopup and cashCostPopup both open,
    // cashCostPopup is cancelled before confirmPopup.
    for (BasePopup* popup : Popups() | std::views::reverse) {
        // Whether a popup is active is read at its own turn, not beforehand, so one that went away
        // while a later layer was closing is skipped. The kept ones are recognised by address.
        if (popup->IsActive() && std::ranges::find(kept, popup) == std::end(kept)) popup->CancelEvent();
    }
}
