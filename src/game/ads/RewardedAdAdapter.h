#pragma once

#include <map>

#include "engine/scene/PrefabSingleton.h"
#include "game/ads/AdsController.h"

class FullScreenAd;

/// Where the ads of one type come from.
struct RewardAdSlot {
    AdsType adsType = AdsType::None;
    std::string placementName;
    /// The ad unit.
    std::string id;
};

/// Holds one loaded rewarded ad, for the type that was last asked for, and plays it behind the spinner.
/// It lives for the whole run. Features go through AdsController, and load ahead with the hub's `onRequestAD`.
class RewardedAdAdapter : public PrefabSingleton<RewardedAdAdapter> {
public:
    enum class ADPlayState { Request, Loaded, Failed, Opened, Finished };

    /// Starts the ad service once per run, and listens to the hub of the current scene.
    void Init();
    void Request(AdsType type);
    /// Answers once: with `Failed` when no ad could be shown within 30 real seconds.
    void Play(AdsType type, Handler<AdsResult> callback);

    /// Both are empty for a type without a slot.
    std::string GetPlacementId(AdsType type) const { return SlotOf(type).id; }
    std::string GetPlacementName(AdsType type) const { return SlotOf(type).placementName; }

    COMPONENT(RewardedAdAdapter, Component)

protected:
    void OnDisabled() override { m_PlayRoutine.Stop(); }

private:
    void StartService();
    void InitSlotData();
    RewardAdSlot SlotOf(AdsType type) const;
    void ReSetRewardedAdInstance(const std::string& adUnitId);
    void OnLoadResult(std::shared_ptr<FullScreenAd> ad);
    void ContinueWaitingPlay();
    void StartPlayRoutine(Routine routine);
    Routine LoadTimeoutCoro();
    Routine PlayCoro();
    void ShowAd();
    void OnAdOpened();
    void OnAdFailedToShow();
    void OnAdClosed();
    void Fail();
    void Answer(AdsResult result);

    std::map<AdsType, RewardAdSlot> m_ADSlots;
    std::shared_ptr<FullScreenAd> m_RewardedAd;
    AdsType m_LastRequestType = AdsType::None;
    ADPlayState m_ADPlayState = ADPlayState::Request;
    /// A `Play` waits for the running load.
    bool m_IsRetryRequest = false;
    Handler<AdsResult> m_ActionResult;
    bool m_IsInitialized = false;
    /// Counts the loads, so that the answer to one that was superseded is ignored.
    int m_LoadNumber = 0;
    RoutineHandle m_PlayRoutine;
};
