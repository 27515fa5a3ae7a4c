#pragma once

#include "engine/scene/PrefabSingleton.h"
#include "game/core/DateTime.h"

class FullScreenAd;

/// Holds the ad that is shown on opening the game and on coming back to it, and lets the title go on into the game
/// when that ad has closed or a safety delay has passed. It lives for the whole run.
class AppOpenAdManager : public PrefabSingleton<AppOpenAdManager> {
public:
    /// After the first ad of a run (`ViewSkip`), one chance to show another is passed over.
    enum class OpeningState { None = -1, ViewTitle, ViewSkip, ViewInGame };

    /// `minutes` is how long a loaded ad stays good.
    void Init(float minutes);
    /// Does nothing while a good ad is held.
    void LoadAd();
    /// True when an ad is shown.
    bool ShowOpenAds();
    void ShowOpenTitle();
    /// The title's last step, which runs once when its time has come.
    void WaitNextGotoInGame(Callback action);

    bool IsAdAvailable() const { return ad && DateTime::UtcNow() < expireTime; }

    COMPONENT(AppOpenAdManager, Component)

protected:
    void OnFixedStep() override;
    void OnApplicationPause() override;

private:
    static constexpr float safeNextStepTime = 5;

    void ReleaseAd();
    void OnAdLoaded(const std::shared_ptr<FullScreenAd>& loaded);
    void OnAdOpened();
    void OnAdEnded();
    void ContinueTitle();
    void SkipSafetyDelay() { safeNextStepDate = DateTime::UtcNow().AddSeconds(-safeNextStepTime); }

    std::shared_ptr<FullScreenAd> ad;
    DateTime expireTime;
    float expiredCheckMinutes = 230;
    bool isShowingAd = false;
    bool isInitialized = false;
    OpeningState adState = OpeningState::None;

    Callback TitleAction;
    bool isWaitGotoInGame = false;
    /// The safety delay is armed, and counts from `safeNextStepDate`.
    bool safeNextStepCheck = false;
    DateTime safeNextStepDate;
};
