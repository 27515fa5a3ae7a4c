/*
 * Carries one ad view from request to log. Show pauses time and hands the adapter a handler that
 * owns the view's data; OnResult then reports, resumes and logs, in that order. Init must come
 * before Show, since it fetches the adapter.
 */
#include "game/ads/AdsController.h"

#include "engine/scene/Guarded.h"
#include "game/ads/RewardedAdAdapter.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/core/TimeManager.h"
#include "game/state/SaveData.h"
#include "game/telemetry/AnalyticsLogManager.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(AdsController)

namespace {

std::string AdInfo(AdsType type) {
    const std::string name(EnumName(type));
    // Read when the log is sent, so after a finished ad the level already reflects what the result
    // callback did.
    return type == AdsType::DefenseFailureBoost ? name + std::to_string(Save().currentCity()->boostLevel) : name;
}

/// Cut off after two decimals.
double SecondsSince(DateTime startTime) {
    // Integer division truncates: 3.456 seconds become 345 hundredths, then 3.45. A clock set back
    // counts as zero.
    const int64_t hundredths = (DateTime::UtcNow() - startTime).ticks / (TimeSpan::k_TicksPerSecond / 100);
    return static_cast<double>(std::max<int64_t>(hundredths, 0)) / 100;
}

}  // namespace

void AdsController::Init() {
    m_Adapter = RewardedAdAdapter::Instance();
    m_Adapter->Init();
}

void AdsController::Show(AdsType type, Handler<AdsResult> resultCallback, std::vector<AdViewLog::Reward> rewards) {
    TimeManager::Instance().PauseAll();
    m_IsShow = true;
    // The clock starts before Play, so the logged time includes any wait for the ad to appear.
    View view{type, std::move(resultCallback), std::move(rewards), DateTime::UtcNow()};
    m_Adapter->Play(type, {this, [this, view = std::move(view)](AdsResult result) { OnResult(view, result); }});
}

void AdsController::OnResult(const View& view, AdsResult result) {
    // Whatever the caller does with its result, the battle must go on.
    Guarded(this, [&] { Report(result, view.resultCallback); });
    TimeManager::Instance().ResumeAll();
    m_IsShow = false;
    SendViewLog(view, result);
}

void AdsController::Report(AdsResult result, const Handler<AdsResult>& resultCallback) {
    if (result == AdsResult::Failed) {
        // Copies the handler, because the notice can outlive the view. Time has resumed and the
        // log is sent without waiting for the dismissal.
        const Callback onDismissed = [resultCallback] { resultCallback(AdsResult::Failed); };
        GlobalUI::Instance().ShowCommonNoticePopup(ToGameText("Error"), ToGameText("NetworkError"), ToGameText("Ok"),
                                                   onDismissed, onDismissed);
        return;
    }
    // A skip only adds a toast; the caller still gets its result at once.
    if (result == AdsResult::Skipped)
        GlobalUI::Instance().ShowCommonToast(ToGameText(MetaData::k_TextID_CancelWatchAds));
    resultCallback(result);
}

void AdsController::SendViewLog(const View& view, AdsResult result) const {
    AnalyticsLogManager::SendLog<AdViewLog>([&](AdViewLog& log) {
        log.adinfo = AdInfo(view.type);
        log.adviewendtype = EnumName(result);
        log.placementname = m_Adapter->GetPlacementName(view.type);
        log.placementid = m_Adapter->GetPlacementId(view.type);
        log.recordtime = SecondsSince(view.startTime);
        log.rewardarray = view.rewards;
    });
}
