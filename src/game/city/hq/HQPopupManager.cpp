#include "game/city/hq/HQPopupManager.h"

#include "game/city/hq/HQConfirmPopup.h"
#include "game/collections/packs/GainCardPackPopup.h"
#include "game/shop/LevelPopup.h"
#include "game/shop/achievements/AchievementPopup.h"
#include "game/shop/rewards/GainMoonstonePopup.h"
#include "game/shop/rewards/ReceiveRewardPopup.h"
#include "game/shop/rewards/TimeShardRewardPopup.h"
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

void HQPopupManager::OpenLevelPopup() {
    levelPopup->Enqueue();
}

void HQPopupManager::OpenAchievementPopup() {
    achievementPopup->Enqueue();
}

void HQPopupManager::OpenGainCardPackPopup(std::string cardPackID, Callback callback) {
    gainCardPackPopup->Enqueue({std::move(cardPackID)}, {}, std::move(callback));
}

void HQPopupManager::OpenReceiveRewardPopup(std::string title, std::string reward, Callback callback) {
    receiveRewardPopup->Enqueue({std::move(title), std::move(reward)}, callback, callback);
}

void HQPopupManager::OpenGainMoonstonePopup(std::string reward, Callback callback) {
    gainMoonstonePopup->Enqueue({std::move(reward)}, callback, callback);
}

void HQPopupManager::OpenTimeTravelBoostConfirmPopup(std::string reward, std::string cost, Callback callback) {
    timeTravelBoostConfirmPopup->Enqueue({std::move(reward), std::move(cost)}, std::move(callback));
}

void HQPopupManager::OpenDestroyArtifactConfirmPopup(std::string reward, std::string cost, Callback callback) {
    destroyArtifactConfirmPopup->Enqueue({std::move(reward), std::move(cost)}, std::move(callback));
}

std::vector<BasePopup*> HQPopupManager::Popups() const {
    return {confirmPopup.Get(),
            languagePopup.Get(),
            levelPopup.Get(),
            achievementPopup.Get(),
            gainCardPackPopup.Get(),
            receiveRewardPopup.Get(),
            timeTravelBoostConfirmPopup.Get(),
            destroyArtifactConfirmPopup.Get(),
            gainMoonstonePopup.Get()};
}

bool HQPopupManager::IsAnyShown() const {
    return std::ranges::any_of(Popups(), [](const BasePopup* popup) { return popup->IsActive(); });
}

void HQPopupManager::CloseAll() {
    for (BasePopup* popup : Popups()) {
        if (popup != languagePopup.Get() && popup->IsActive()) popup->CancelEvent();
    }
}
