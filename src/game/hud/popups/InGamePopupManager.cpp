/*
 * Queues requests on the battle screen's popups and clears them away when the battle needs the
 * view. An Open method passes on its strings, then the confirm callback, then the cancel callback.
 * One shared list of popups serves both closing and the renewal of the back key, and one list of
 * selectors serves the unit pictures. Init ties game events to a pair of methods that close
 * everything for an entrance or the fever bonus and afterwards bring the info popup back, with
 * m_ReopenInfoPopup as the memory between them.
 */
#include "game/hud/popups/InGamePopupManager.h"

#include "game/ads/AdPopup.h"
#include "game/ads/AdRewardPopup.h"
#include "game/battle/spawn/MonsterSpawner.h"
#include "game/city/BuildingUIUnitSelector.h"
#include "game/city/screens/BoostPopup.h"
#include "game/city/screens/BuildPopup.h"
#include "game/city/screens/GradePopup.h"
#include "game/city/screens/InfoPopup.h"
#include "game/collections/heroes/GainHeroPopup.h"
#include "game/collections/heroes/HeroDetailPopup.h"
#include "game/collections/heroes/HerosPopup.h"
#include "game/collections/heroes/SelectHeroCityPopup.h"
#include "game/collections/packs/GainCardPackPopup.h"
#include "game/collections/popups/CardEnchantConfirmPopup.h"
#include "game/collections/popups/CardEvolutionConfirmPopup.h"
#include "game/collections/popups/CardGrind2ndConfirmPopup.h"
#include "game/collections/popups/CardGrindConfirmPopup.h"
#include "game/collections/popups/KaijuCardSelectPopup.h"
#include "game/core/EventManager.h"
#include "game/hud/popups/AbsentIncomePopup.h"
#include "game/shop/LevelPopup.h"
#include "game/shop/login/LoginBonusPopup.h"
#include "game/shop/missions/MissionPopup.h"
#include "game/ui/PopupController.h"

DEFINE_COMPONENT(InGamePopupManager)

namespace {
/// On screen and still waiting for the player's answer.
bool IsUnanswered(const BasePopup* popup) {
    // Null counts as answered, which lets callers pass the optional popups unchecked. The widget
    // is looked at last, once the popup is known to exist and run.
    return popup && popup->IsRunning() && !popup->Get<Widget>()->swallowsInput;
}
}  // namespace

void InGamePopupManager::Init() {
    PopupController::InitAllBelow(Object());
    // Three events clear the screen and two restore it. Whichever restoring event comes first uses
    // up the reopen flag.
    const Callback stepAside{this, &InGamePopupManager::CloseAllAndSetReopenInfoPopups};
    const Callback comeBack{this, &InGamePopupManager::ReopenInfoPopups};
    MonsterSpawner::Instance().onBossSpawnStart.Add(stepAside);
    MonsterSpawner::Instance().onTorvanaxSpawnStart.Add(stepAside);
    Events().onStartFeverBonus.Add(stepAside);
    Events().onMonsterAppearComplete.Add(comeBack);
    Events().onAfterFinishFeverBonus.Add(comeBack);
}

void InGamePopupManager::OpenAbsentIncomePopup(const NumberSet& income, Callback callback, Callback adCallback) {
    // The sum lives in the popup and not in the queued request, so it has to be set here, and a
    // later call replaces it for a request that is still waiting.
    absentIncomePopup->SetOffer(income);
    // This method takes its callbacks in the opposite order to Enqueue, so the ad's goes first
    // here.
    absentIncomePopup->Enqueue({}, std::move(adCallback), std::move(callback));
}

void InGamePopupManager::OpenAdPopup(std::string title, std::string desc, std::string button, std::string rewardType,
                                     std::string reward, Callback adCallback, Callback cancelCallback,
                                     Callback subCallback) {
    // The confirm slot stays empty: the reward for a watched ad goes through SetWatchedAdsCallback
    // below, and only cancelling uses the queue's own callback.
    adPopup->Enqueue({std::move(title), std::move(desc), std::move(button), std::move(rewardType), std::move(reward)},
                     {}, std::move(cancelCallback));
    adPopup->SetWatchedAdsCallback(std::move(adCallback), std::move(subCallback));
}

void InGamePopupManager::OpenAdRewardPopup(std::string title, std::string desc, std::string button,
                                           std::string rewardType, std::string reward, Callback callback,
                                           Callback cancelCallback) {
    adRewardPopup->Enqueue(
        {std::move(title), std::move(desc), std::move(button), std::move(rewardType), std::move(reward)},
        std::move(callback), std::move(cancelCallback));
}

void InGamePopupManager::OpenBuildPopup(std::string buildingID, Callback okCallback, Callback cancelCallback) {
    buildPopup->Enqueue({std::move(buildingID)}, std::move(okCallback), std::move(cancelCallback));
}

void InGamePopupManager::OpenBoostPopup(std::string buildingID, std::string beforeDPS, std::string boostID,
                                        Callback okCallback, Callback cancelCallback) {
    // The strings are passed as a list without names, so their order has to match what the popup
    // expects.
    boostPopup->Enqueue({std::move(buildingID), std::move(beforeDPS), std::move(boostID)}, std::move(okCallback),
                        std::move(cancelCallback));
}

void InGamePopupManager::OpenGradePopup(std::string buildingID, Callback okCallback, Callback cancelCallback) {
    gradePopup->Enqueue({std::move(buildingID)}, std::move(okCallback), std::move(cancelCallback));
}

void InGamePopupManager::OpenInfoPopup() {
    infoPopup->Enqueue();
    // The list opens below every other popup, as after a grade-up, and the back key belongs to the one in front.
    for (BasePopup* popup : Popups()) {
        // The list itself is passed over, because renewing its key would put it ahead of the
        // popups in front. A popup that is already closing must not get the key back either.
        if (popup == infoPopup.Get() || !IsUnanswered(popup)) continue;
        // Dropped and then set again, so that this registration is newer than the ones made before
        // it.
        popup->CancelBackKeyEvent();
        popup->SetBackKeyEvent();
    }
}

void InGamePopupManager::OpenMissionPopup() {
    missionPopup->Enqueue();
}

void InGamePopupManager::OpenLevelPopup() {
    levelPopup->Enqueue();
}

void InGamePopupManager::OpenDefeatBoostPopup(Callback okCallback, Callback cancelCallback) {
    defeatBoostPopup->Enqueue({}, std::move(okCallback), std::move(cancelCallback));
}

void InGamePopupManager::OpenSpecialSupportPopup(Callback okCallback, Callback cancelCallback) {
    specialSupportPopup->Enqueue({}, std::move(okCallback), std::move(cancelCallback));
}

void InGamePopupManager::OpenLoginBonusPopup(Callback okCallback, Callback cancelCallback) {
    loginBonusPopup->Enqueue({}, std::move(okCallback), std::move(cancelCallback));
}

void InGamePopupManager::OpenKaijuCardSelectPopup(Callback okCallback, Callback cancelCallback) {
    kaijuCardSelectPopup->Enqueue({}, std::move(okCallback), std::move(cancelCallback));
}

void InGamePopupManager::OpenCardEnchantConfirmPopup(std::string cardID, Callback okCallback) {
    cardEnchantConfirmPopup->Enqueue({std::move(cardID)}, std::move(okCallback));
}

void InGamePopupManager::OpenCardEvolutionConfirmPopup(std::string cardID, Callback okCallback) {
    cardEvolutionConfirmPopup->Enqueue({std::move(cardID)}, std::move(okCallback));
}

void InGamePopupManager::OpenCardGrindConfirmPopup(std::string cardID, std::string descText, std::string rewardText,
                                                   Callback okCallback) {
    cardGrindConfirmPopup->Enqueue({std::move(cardID), std::move(descText), std::move(rewardText)},
                                   std::move(okCallback));
}

void InGamePopupManager::OpenCardGrind2ndConfirmPopup(std::string descText, Callback okCallback) {
    cardGrind2ndConfirmPopup->Enqueue({std::move(descText)}, std::move(okCallback));
}

void InGamePopupManager::OpenCardPackPopup(std::string cardPackID, Callback callback) {
    // Only the cancel slot is filled, so the callback hangs on that one way of closing.
    cardPackPopup->Enqueue({std::move(cardPackID)}, {}, std::move(callback));
}

void InGamePopupManager::OpenHerosPopup() {
    herosPopup->Enqueue();
}

void InGamePopupManager::OpenGainHeroPopup(std::string heroID, Callback callback) {
    // The callback goes into both slots, so it is copied: moving it into one could leave the other
    // empty. The other hero popups that take a callback do the same.
    gainHeroPopup->Enqueue({std::move(heroID)}, callback, callback);
}

void InGamePopupManager::OpenLevelUpHeroPopup(std::string heroID, Callback callback) {
    levelUpHeroPopup->Enqueue({std::move(heroID)}, callback, callback);
}

void InGamePopupManager::OpenHeroDetailPopup(std::string heroID, Callback callback) {
    heroDetailPopup->Enqueue({std::move(heroID)}, callback, callback);
}

void InGamePopupManager::OpenHeroDetailPreviewPopup(std::string heroID, Callback callback) {
    heroDetailPreviewPopup->Enqueue({std::move(heroID)}, callback, callback);
}

void InGamePopupManager::OpenSelectHeroCityPopup(std::string heroID, Callback callback) {
    selectHeroCityPopup->Enqueue({std::move(heroID)}, callback, callback);
}

// Holds every popup of the class except the card pack's. A new popup has to be added here, or
// CloseAll will not reach it and OpenInfoPopup will not renew its back key. The order is the order
// of closing, front to back, and the two optional popups may appear as null.
std::vector<BasePopup*> InGamePopupManager::Popups() const {
    // The confirmations before the collection under them, and each hero popup before the one that it lies over. An
    // opening pack is left alone: it has been granted already, and cutting it short would only take the cards' reveal
    // from the player.
    return {adPopup.Get(),
            adRewardPopup.Get(),
            absentIncomePopup.Get(),
            buildPopup.Get(),
            boostPopup.Get(),
            gradePopup.Get(),
            infoPopup.Get(),
            missionPopup.Get(),
            levelPopup.Get(),
            defeatBoostPopup.Get(),
            specialSupportPopup.Get(),
            loginBonusPopup.Get(),
            cardEnchantConfirmPopup.Get(),
            cardEvolutionConfirmPopup.Get(),
            cardGrindConfirmPopup.Get(),
            cardGrind2ndConfirmPopup.Get(),
            kaijuCardSelectPopup.Get(),
            selectHeroCityPopup.Get(),
            heroDetailPreviewPopup.Get(),
            heroDetailPopup.Get(),
            levelUpHeroPopup.Get(),
            gainHeroPopup.Get(),
            herosPopup.Get()};
}

void InGamePopupManager::CloseAll() {
    // One that is easing out has had its answer; cancelling it too would pay, or resume the battle, a second time.
    for (BasePopup* popup : Popups()) {
        // Tested just before each cancel and not once for the whole list, since a cancel callback
        // may already have changed the state of a popup further down.
        if (IsUnanswered(popup)) popup->CancelEvent();
    }
}

void InGamePopupManager::CloseAllAndSetReopenInfoPopups() {
    // Has to be read before CloseAll, which cancels the info popup along with the rest. A list
    // that was not open is remembered as false and stays closed afterwards.
    m_ReopenInfoPopup = IsUnanswered(infoPopup.Get());
    CloseAll();
}

void InGamePopupManager::ReopenInfoPopups() {
    // The exchange stands first so that the flag is cleared even when the list is already open. If
    // the fever bonus ends and a monster then finishes appearing, the second event finds false and
    // does nothing.
    if (std::exchange(m_ReopenInfoPopup, false) && !IsUnanswered(infoPopup.Get())) OpenInfoPopup();
}

// Creating and destroying pictures both walk this array, so a selector listed here gets and loses
// them in step. The grade popup has two, for the unit before and after.
std::array<Ref<BuildingUIUnitSelector>, 4> InGamePopupManager::UnitSelectors() const {
    return {buildPopupUnitSelector, boostPopupUnitSelector, gradePopupBeforeUnitSelector, gradePopupAfterUnitSelector};
}

void InGamePopupManager::CreateUnitUI(std::string_view unitID, const Asset<Template>& unitUIObject) {
    // Every selector gets the picture whether or not its popup is open, so a popup opened later
    // already has it.
    for (const auto& selector : UnitSelectors()) selector->CreateUnitUI(unitID, unitUIObject);
}

void InGamePopupManager::DestroyUnitUI(std::string_view unitID) {
    for (const auto& selector : UnitSelectors()) selector->DestroyUnitUI(unitID);
}

void InGamePopupManager::TestAdPopup() {
    // Leaves all three callbacks at their empty defaults, so the sample reward is only shown and
    // nothing is paid from here.
    OpenAdPopup("UFO BONUS", "암고나매큐뭅", "비디오봐", "Coin", "999.99e2000");
}
