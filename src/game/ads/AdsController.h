#pragma once

#include "engine/scene/Component.h"
#include "game/core/AdsType.h"
#include "game/core/DateTime.h"
#include "game/telemetry/records/AdViewLog.h"

class RewardedAdAdapter;

/// How a rewarded ad ended. Only Finished earns the reward.
enum class AdsResult { Failed, Skipped, Finished };

/// The one way to show a rewarded ad: it pauses the battle, plays the ad, explains a bad result to the player and logs
/// the view. The root of each battle scene has one, and also needs MainThreadActions for the ad to be answered.
class AdsController : public Component {
public:
    using AdsType = ::AdsType;
    using AdsResult = ::AdsResult;

    void Init();
    /// Only while `isShow` is false. `Failed` is reported once the player has dismissed the notice about it.
    /// `rewards` only reach the log.
    void Show(AdsType type, Handler<AdsResult> resultCallback = {}, std::vector<AdViewLog::Reward> rewards = {});
    /// From `Show` until the ad has ended.
    bool isShow() const { return m_IsShow; }

    COMPONENT(AdsController, Component)

private:
    struct View {
        AdsType type;
        Handler<AdsResult> resultCallback;
        std::vector<AdViewLog::Reward> rewards;
        DateTime startTime;
    };

    void OnResult(const View& view, AdsResult result);
    static void Report(AdsResult result, const Handler<AdsResult>& resultCallback);
    void SendViewLog(const View& view, AdsResult result) const;

    Ref<RewardedAdAdapter> m_Adapter;
    bool m_IsShow = false;
};
