/*
 * Runs the offer of a rewarded ad and routes its outcome to one of two callbacks. Init asks for
 * the ad early, the view button plays it through the controller, and OnAdResult picks the reward
 * or the consolation.
 */
#include "game/ads/AdPopup.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/core/EventManager.h"

DEFINE_COMPONENT(AdPopup)

void AdPopup::OnCreated() {
    AdRewardDisplay::OnCreated();
    viewButton->onClick.Add(this, &AdPopup::OnClickView);
    // Looks the callback up at the click, so one set after creation is the one that runs.
    if (cancelButton) cancelButton->onClick.Add(this, [this] { m_AdsSubCallback(); });
}

void AdPopup::Init(const PopupInfo& popupInfo) {
    AdRewardDisplay::Init(popupInfo);
    // The ad loads while the player decides.
    if (KindOf(popupInfo) == k_Rodad) EventManager::Instance().onRequestAD.Raise(AdsType::DestroyUFO);
}

void AdPopup::SetWatchedAdsCallback(Callback adsCallback, Callback subCallback) {
    m_AdsCallback = std::move(adsCallback);
    if (subCallback) m_AdsSubCallback = std::move(subCallback);
}

void AdPopup::OnClickView() {
    if (!adsController) adsController = World::Find<AdsController>();
    // Set before Show so that a result finds it. OnAdResult clears it, and without it an
    // unfinished ad gives no consolation.
    tempAdsType = AdsType::DestroyUFO;
    adsController->Show(AdsType::DestroyUFO, {this, &AdPopup::OnAdResult},
                        {{AdViewLog::Reward::CategoryRodad, "rodadBonus"}});
    CancelEvent();
}

void AdPopup::OnAdResult(AdsResult result) {
    if (result == AdsResult::Finished) {
        m_AdsCallback();
    } else if (tempAdsType == AdsType::DestroyUFO) {
        m_AdsSubCallback();
    }
    tempAdsType = AdsType::None;
}
