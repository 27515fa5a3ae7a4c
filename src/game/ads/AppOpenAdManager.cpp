/*
 * Loads, shows and replaces the app-opening ad, and decides when the title's last step may run.
 * That step is released either by the ad being clicked, closed or failing to show, or by
 * OnFixedStep once the safety delay is over. Both paths clear the waiting flag before calling the
 * step, so it runs once.
 */
#include "game/ads/AppOpenAdManager.h"

#include "game/ads/RewardedAdAdapter.h"
#include "game/core/MetaData.h"
#include "game/telemetry/AttributionManager.h"
#include "services/Services.h"
#include "services/ads/AdService.h"

DEFINE_COMPONENT(AppOpenAdManager)

void AppOpenAdManager::Init(float minutes) {
    RewardedAdAdapter::Instance().Init();
    expiredCheckMinutes = minutes;
    isWaitGotoInGame = false;
    safeNextStepCheck = false;
    LoadAd();
    // Later calls reset the title's wait and reload, but keep the opening state reached so far.
    if (std::exchange(isInitialized, true)) return;
    adState = OpeningState::ViewTitle;
    Object().KeepAcrossScenes();
}

void AppOpenAdManager::LoadAd() {
    if (IsAdAvailable()) return;
    // Reached with no ad or an expired one, which is dropped before its replacement arrives.
    ReleaseAd();
    const Services& services = Services::Instance();
    services.ads->LoadAppOpen(services.settings.ads.UnitOf("AppOpen"),
                              Handler<std::shared_ptr<FullScreenAd>>(this, &AppOpenAdManager::OnAdLoaded));
}

bool AppOpenAdManager::ShowOpenAds() {
    if (!IsAdAvailable()) {
        LoadAd();
        return false;
    }
    if (isShowingAd) return false;
    if (adState == OpeningState::ViewSkip) {
        // Uses up the one skipped chance, so the next call can show an ad.
        adState = OpeningState::ViewInGame;
        return false;
    }
    ad->Show({.onOpened = Callback(this, &AppOpenAdManager::OnAdOpened),
              .onClicked = Callback(this, &AppOpenAdManager::ContinueTitle),
              .onFailedToShow = Callback(this, &AppOpenAdManager::OnAdEnded),
              .onClosed = Callback(this, &AppOpenAdManager::OnAdEnded)});
    return true;
}

void AppOpenAdManager::ShowOpenTitle() {
    safeNextStepCheck = true;
    if (adState == OpeningState::ViewSkip) {
        SkipSafetyDelay();
    } else if (!ShowOpenAds()) {
        // No ad came up, so the five seconds start now: from 12:00:00, the step runs on the first
        // fixed step at or after 12:00:05.
        safeNextStepDate = DateTime::UtcNow();
    }
}

void AppOpenAdManager::WaitNextGotoInGame(Callback action) {
    TitleAction = std::move(action);
    isWaitGotoInGame = true;
    // If nothing armed the delay, or the ad has already ended, the start is set five seconds back
    // and the next fixed step goes on.
    if (!std::exchange(safeNextStepCheck, true)) SkipSafetyDelay();
}

void AppOpenAdManager::OnFixedStep() {
    if (!safeNextStepCheck || !isWaitGotoInGame) return;
    if ((DateTime::UtcNow() - safeNextStepDate).totalSeconds() < safeNextStepTime) return;
    isWaitGotoInGame = false;
    safeNextStepCheck = false;
    TitleAction();
}

void AppOpenAdManager::OnApplicationPause() {
    if (isInitialized) LoadAd();
}

void AppOpenAdManager::ReleaseAd() {
    isShowingAd = false;
    ad = nullptr;
}

void AppOpenAdManager::OnAdLoaded(const std::shared_ptr<FullScreenAd>& loaded) {
    // A null ad means that loading failed; a later LoadAd tries again.
    if (!loaded) return;
    ad = loaded;
    expireTime = DateTime::UtcNow().AddMinutes(expiredCheckMinutes);
}

void AppOpenAdManager::OnAdOpened() {
    isShowingAd = true;
    if (adState == OpeningState::ViewTitle) adState = OpeningState::ViewSkip;
    AttributionManager::SendAdEvent(AdsType::OpenAd);
}

void AppOpenAdManager::OnAdEnded() {
    // Released first, because LoadAd does nothing while a good ad is held.
    ReleaseAd();
    LoadAd();
    ContinueTitle();
}

void AppOpenAdManager::ContinueTitle() {
    if (Scenes::MainName() != MetaData::k_SceneName_Title) return;
    if (adState != OpeningState::ViewTitle && adState != OpeningState::ViewSkip) return;
    // Disarming also serves a step not handed over yet: WaitNextGotoInGame then skips the delay.
    safeNextStepCheck = false;
    if (std::exchange(isWaitGotoInGame, false)) TitleAction();
}
