/*
 * Loads rewarded ads one at a time and plays them, with m_LastRequestType and m_ADPlayState
 * recording which ad is concerned and how far it has got. Request starts a load. Play waits for a
 * load of the same type in PlayCoro, or starts one itself and comes back through
 * ContinueWaitingPlay when it succeeds. The callbacks set in ShowAd advance the state, and Answer
 * ends a play by stopping its routine and passing on the result.
 */
#include "game/ads/RewardedAdAdapter.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "game/ads/NativeAdManager.h"
#include "game/core/EventManager.h"
#include "game/platform/MainThreadActions.h"
#include "game/telemetry/AttributionManager.h"
#include "game/ui/GlobalUI.h"
#include "services/Services.h"
#include "services/ads/AdService.h"

DEFINE_COMPONENT(RewardedAdAdapter)

namespace {

constexpr double k_MaxWaitSeconds = 30;

// Several types share a placement, yet an ad is reused only for the type it was requested for: one
// loaded for FreeCardPack is not shown for LoginBonus.
constexpr std::pair<AdsType, const char*> k_Placements[] = {
    {AdsType::FreeCardPack, "Aos_etc_bidding"},
    {AdsType::ReducedMillingColony, "Aos_etc_bidding"},
    {AdsType::DefenseFailureReward, "Aos_defense_bidding"},
    {AdsType::ComBack, "Aos_return_bidding"},
    {AdsType::SpecialCardPack, "Aos_etc_bidding"},
    {AdsType::DestroyUFO, "Aos_etc_bidding"},
    {AdsType::DefenseFailureBoost, "Aos_boost_bidding"},
    {AdsType::AutoClick, "Aos_autoclick_bidding"},
    {AdsType::LoginBonus, "Aos_etc_bidding"},
    {AdsType::EventStage, "Aos_etc_bidding"},
    {AdsType::Movie, "Aos_etc_bidding"},
    {AdsType::ReducedFreeCardPack, "Aos_etc_bidding"},
};

/// The ad that the player is most likely to want after this one.
AdsType NextTypeAfter(AdsType type) {
    // None has no slot, so Request returns without loading anything ahead.
    if (type == AdsType::DestroyUFO) return AdsType::None;
    return type == AdsType::DefenseFailureBoost ? AdsType::DefenseFailureReward : type;
}

}  // namespace

void RewardedAdAdapter::Init() {
    if (!std::exchange(m_IsInitialized, true)) StartService();

    // The hub dies with its scene, so each new one has to be joined.
    auto& onRequestAD = EventManager::Instance().onRequestAD;
    // Removing first keeps a single listener when Init runs again in the same scene; two would
    // handle each request twice.
    onRequestAD.Remove(this, &RewardedAdAdapter::Request);
    onRequestAD.Add(this, &RewardedAdAdapter::Request);
}

void RewardedAdAdapter::StartService() {
    // The slots must exist before the first Request, which ignores types that have none.
    InitSlotData();
    Services::Instance().ads->Start(Handler<std::vector<AdNetworkStatus>>(this, [this](const auto& networks) {
        for (const AdNetworkStatus& network : networks) {
            Log::Debug("Adapter: " + network.name + (network.isReady ? " is initialized." : " not ready."));
        }
        Request(AdsType::ComBack);
    }));
    NativeAdManager::Instance().LoadAds();
    Object().KeepAcrossScenes();
}

void RewardedAdAdapter::InitSlotData() {
    for (const auto& [type, placement] : k_Placements) {
        m_ADSlots[type] = {type, placement, Services::Instance().settings.ads.UnitOf(placement)};
    }
}

RewardAdSlot RewardedAdAdapter::SlotOf(AdsType type) const {
    const auto slot = m_ADSlots.find(type);
    return slot == m_ADSlots.end() ? RewardAdSlot{} : slot->second;
}

void RewardedAdAdapter::Request(AdsType type) {
    if (m_RewardedAd && type == m_LastRequestType && m_RewardedAd->CanShow()) {
        m_ADPlayState = ADPlayState::Loaded;
        return;
    }
    // A type without a slot leaves the held ad and its state untouched.
    if (!m_ADSlots.contains(type)) return;
    m_LastRequestType = type;
    m_ADPlayState = ADPlayState::Request;
    m_IsRetryRequest = false;
    ReSetRewardedAdInstance(GetPlacementId(type));
}

void RewardedAdAdapter::ReSetRewardedAdInstance(const std::string& adUnitId) {
    if (adUnitId.empty()) return;
    m_RewardedAd = nullptr;
    // The number is captured by value after counting up. If load 5 starts while load 4 is running,
    // the answer to 4 finds the counter at 5 and is dropped.
    const auto onLoaded = [this, number = ++m_LoadNumber](const std::shared_ptr<FullScreenAd>& ad) {
        if (number == m_LoadNumber) OnLoadResult(ad);
    };
    Services::Instance().ads->LoadRewarded(adUnitId, Handler<std::shared_ptr<FullScreenAd>>(this, onLoaded));
}

void RewardedAdAdapter::OnLoadResult(std::shared_ptr<FullScreenAd> ad) {
    m_RewardedAd = std::move(ad);
    m_ADPlayState = m_RewardedAd ? ADPlayState::Loaded : ADPlayState::Failed;
    // A load made ahead of time stops here; only one that a Play is waiting for goes on to show
    // the ad or report failure.
    if (!std::exchange(m_IsRetryRequest, false)) return;
    MainThreadActions::Enqueue(
        {this, m_RewardedAd ? &RewardedAdAdapter::ContinueWaitingPlay : &RewardedAdAdapter::Fail});
}

// With the state at Loaded, Play takes the PlayCoro branch, and StartPlayRoutine replaces the load
// timeout.
void RewardedAdAdapter::ContinueWaitingPlay() {
    // The wait may have run out while this stood in the queue.
    if (m_PlayRoutine) Play(m_LastRequestType, m_ActionResult);
}

void RewardedAdAdapter::Play(AdsType type, Handler<AdsResult> callback) {
    if (type == m_LastRequestType) {
        switch (m_ADPlayState) {
            case ADPlayState::Request:
            case ADPlayState::Loaded:
                m_ActionResult = std::move(callback);
                StartPlayRoutine(PlayCoro());
                return;
            // An ad of this type is already on screen, so the second caller is refused at once and
            // the first callback stays in place.
            case ADPlayState::Opened:
            case ADPlayState::Finished: callback(AdsResult::Failed); return;
            // Forgetting the type keeps Request from reusing an ad that failed to show, so a new
            // load starts.
            case ADPlayState::Failed: m_LastRequestType = AdsType::None; break;
        }
    }
    Request(type);
    m_ActionResult = std::move(callback);
    // Set after Request, which clears the flag.
    m_IsRetryRequest = true;
    GlobalUI::Instance().ShowCommonLoadingUI();
    StartPlayRoutine(LoadTimeoutCoro());
}

void RewardedAdAdapter::StartPlayRoutine(Routine routine) {
    m_PlayRoutine.Stop();
    m_PlayRoutine = StartRoutine(std::move(routine));
}

Routine RewardedAdAdapter::LoadTimeoutCoro() {
    co_await RealSeconds(k_MaxWaitSeconds);
    // Cleared before failing, so a load that finishes late only stores its ad and does not resume
    // this play.
    m_IsRetryRequest = false;
    Fail();
}

Routine RewardedAdAdapter::PlayCoro() {
    GlobalUI::Instance().ShowCommonLoadingUI();
    // Passes at once when an ad is ready. Unscaled time keeps the limit running even when game
    // time is slowed or stopped.
    for (double elapsed = 0; !m_RewardedAd || !m_RewardedAd->CanShow() || m_ADPlayState == ADPlayState::Request;) {
        elapsed += Time::UnscaledDelta();
        if (elapsed >= k_MaxWaitSeconds) {
            Fail();
            co_return;
        }
        co_await NextFrame();
    }
    ShowAd();
    GlobalUI::Instance().HideCommonLoadingUI();
}

void RewardedAdAdapter::ShowAd() {
    // Opening, reward and failure change the state directly while closing is queued, so a reward
    // reported before the queued close runs still counts.
    m_RewardedAd->Show({
        .onOpened = Callback(this, &RewardedAdAdapter::OnAdOpened),
        .onRewardEarned = Callback(this, [this] { m_ADPlayState = ADPlayState::Finished; }),
        .onFailedToShow = Callback(this, &RewardedAdAdapter::OnAdFailedToShow),
        .onClosed = [onClosed =
                         Callback(this, &RewardedAdAdapter::OnAdClosed)] { MainThreadActions::Enqueue(onClosed); },
    });
}

void RewardedAdAdapter::OnAdOpened() {
    m_ADPlayState = ADPlayState::Opened;
    // The type is copied because closing the ad may request another type before the queued action
    // runs.
    MainThreadActions::Enqueue([type = m_LastRequestType] { AttributionManager::SendAdEvent(type); });
}

void RewardedAdAdapter::OnAdFailedToShow() {
    m_ADPlayState = ADPlayState::Failed;
    MainThreadActions::Enqueue({this, &RewardedAdAdapter::Fail});
}

void RewardedAdAdapter::OnAdClosed() {
    // Read before Request, which overwrites the state when it loads the next ad.
    const bool wasRewarded = m_ADPlayState == ADPlayState::Finished;
    Request(NextTypeAfter(m_LastRequestType));
    Answer(wasRewarded ? AdsResult::Finished : AdsResult::Skipped);
}

void RewardedAdAdapter::Fail() {
    GlobalUI::Instance().HideCommonLoadingUI();
    Answer(AdsResult::Failed);
}

void RewardedAdAdapter::Answer(AdsResult result) {
    m_PlayRoutine.Stop();
    // The handler is emptied before it is called, so a callback that starts another Play can store
    // its own without losing it.
    std::exchange(m_ActionResult, nullptr)(result);
}
