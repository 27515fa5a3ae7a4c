/*
 * Keeps one UFO loop going: wait a random delay, try a launch, and wait again when none is
 * allowed. `Init` begins it after the game has started; a defeat cancels the pending call, and
 * lifting the defeat starts a new wait. A destroyed UFO reports to `OnDestroyResult`, which draws
 * a reward row and stores its amounts in members, because the popup callbacks take no arguments
 * and read them later. Rows with an ad pass through popups before `PayRodad`; the others pay at
 * once.
 */
#include "game/stage_events/ufo/UFOSpawner.h"

#include "engine/os/Random.h"
#include "game/app/GameBase.h"
#include "game/battle/InGameManager.h"
#include "game/core/CanvasUtils.h"
#include "game/core/EventManager.h"
#include "game/core/StringUtils.h"
#include "game/core/TimeManager.h"
#include "game/hud/MainCanvasManager.h"
#include "game/hud/UIEffectManager.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "game/stage_events/Beginner.h"
#include "game/stage_events/camera/CameraManager.h"
#include "game/stage_events/ufo/UFO.h"
#include "game/state/SaveData.h"
#include "game/state/StatisticsManager.h"
#include "game/tables/GameData.h"
#include "game/telemetry/W86Logger.h"

DEFINE_COMPONENT(UFOSpawner)

namespace {

void LogAdView(bool wasWatched) {
    W86Logger::Log({{"ad_type", "ufo"}, {"ad_view", wasWatched ? "yes" : "no"}, {"cityID", Save().currentCityID()}});
}

/// `from` is measured from the middle of the HUD. The counter rises when the gems reach it.
void PayRodad(int amount, Vec2 from, std::string_view reason) {
    UIEffectManager::Instance().StartRodadAbsorbWithAnchoredPosition(from, amount);
    UIEffectManager::Instance().StartRodadEarnTextEffect(from, std::to_string(amount));
    // The whole amount is credited as bonus and none as paid. `true` skips the balance event, as
    // the absorb effect moves the counter itself.
    Save().IncreaseRodad(amount, 0, true, reason);
    Save().SaveCore();
}

void OpenCollectPopup(int amount, Callback collect) {
    InGamePopupManager::Instance().OpenAdRewardPopup(
        ToGameText(MetaData::k_TextID_UfoPopup_Title), ToGameText(MetaData::k_TextID_UfoPopup_CollectDescription),
        ToGameText(MetaData::k_TextID_UfoPopup_Collect), MetaData::k_Rodad, std::to_string(amount), std::move(collect));
}

}  // namespace

void UFOSpawner::OnStarted() {
    InGameManager::Instance().ufoSpawner = this;
    GameBase::Instance().AddStartGameDoneCallback({this, &UFOSpawner::Init});
}

void UFOSpawner::Init() {
    m_UfoRewardList = GameData::Instance().ufoRewardList;
    m_TotalRatio = 0;
    // The sum is the upper end of the draw, so the ratios need not add up to 1 or 100.
    for (const auto& reward : m_UfoRewardList) m_TotalRatio += reward->ratio;
    Events().onChangeDefeat.Add(this, &UFOSpawner::OnChangeDefeat);
    InvokeUFOAfterRandomDelay();
}

void UFOSpawner::InvokeUFOAfterRandomDelay() {
    // Dropping the pending call first keeps repeated calls from leaving several timers running
    // side by side.
    CancelCalls();
    isAd = false;
    const float delay = Random::Game().Range(GameData::ConstantFloat(MetaData::k_ConstantID_UFO_PeriodMin),
                                             GameData::ConstantFloat(MetaData::k_ConstantID_UFO_PeriodMax));
    CallAfter(delay, {this, &UFOSpawner::SpawnUFO});
}

bool UFOSpawner::CanSpawn() const {
    const TimeManager& time = TimeManager::Instance();
    return !ufo->IsActive() && !Save().IsCurrentCityDefeated() &&
           Save().stage() >= GameData::ConstantInt(MetaData::k_ConstantID_UFO_StartStage) &&
           !time.isPausedBuildingUnit() && !time.isPausedMonster() &&
           !IsBeginnerBeforeStage(MetaData::k_ConstantID_UFO_TutorialStartStage);
}

void UFOSpawner::SpawnUFO() {
    if (!CanSpawn()) {
        InvokeUFOAfterRandomDelay();
        return;
    }
    ufo->SetActive(true);
    // A launch sets no timer of its own; the second callback is what starts the next wait.
    ufo->Spawn(duration, speed, stopPeriod, stopDuration, boundary, {this, &UFOSpawner::OnDestroyResult},
               {this, &UFOSpawner::InvokeUFOAfterRandomDelay});
}

void UFOSpawner::SpawnCustomUFO(bool ad) {
    // Must precede `SpawnUFO`: when the launch is refused, `InvokeUFOAfterRandomDelay` clears the
    // flag again, so the request does not pass to a later UFO.
    isAd = ad;
    SpawnUFO();
}

void UFOSpawner::OnChangeDefeat(bool defeated) {
    if (defeated) {
        CancelCalls();
        ufo->Disable();
    } else {
        InvokeUFOAfterRandomDelay();
    }
}

// With ratios 50, 30 and 20, a draw of 60 passes the sum 50 and stops at 80, the second row; a
// draw of exactly 50 still gives the first. `Init` adds the ratios in the same order, so a draw at
// the very top of the range lands on the last row.
RowPtr<UfoRewardData> UFOSpawner::RewardAt(const RowList<UfoRewardData>& rewards, float draw) {
    float sum = 0;
    for (const auto& reward : rewards) {
        sum += reward->ratio;
        if (draw <= sum) return reward;
    }
    return nullptr;
}

RowPtr<UfoRewardData> UFOSpawner::ChooseReward() const {
    if (!isAd) return RewardAt(m_UfoRewardList, Random::Game().Range(0.0f, m_TotalRatio));
    const auto withAd = std::ranges::find_if(m_UfoRewardList, [](const auto& reward) { return reward->ads; });
    // When no row has an ad, null makes `OnDestroyResult` end without a reward.
    return withAd == m_UfoRewardList.end() ? nullptr : *withAd;
}

void UFOSpawner::OnDestroyResult() {
    // The event and the statistic come before the draw, so the UFO counts even when no reward row
    // is found.
    Events().onUFO.Raise();
    StatisticsManager::Instance().IncreaseStatistics(MetaData::k_Statistics_UFODie, 1);
    m_UfoPosition = ufo->Position();

    const RowPtr<UfoRewardData> reward = ChooseReward();
    if (!reward) return;
    m_RewardRodad = reward->rewardValue;
    m_SubRewardRodad = reward->rewardSubValue;
    if (reward->ads) {
        OpenAdOffer();
    } else {
        StartRodadEffect_UFOPosition();
    }
}

// Of the three callbacks, the first leads to the full reward, the second only logs and pays
// nothing, and the third leads to the smaller reward.
void UFOSpawner::OpenAdOffer() {
    InGamePopupManager::Instance().OpenAdPopup(
        ToGameText(MetaData::k_TextID_UfoPopup_Title), ToGameText(MetaData::k_TextID_UfoPopup_WatchDescription),
        ToGameText(MetaData::k_TextID_UfoPopup_Watch), MetaData::k_Rodad, std::to_string(m_RewardRodad),
        {this, &UFOSpawner::OpenAdRewardPopup}, [] { LogAdView(false); }, {this, &UFOSpawner::OpenAdSubRewardPopup});
}

void UFOSpawner::OpenAdRewardPopup() {
    // Nothing is credited yet: the wallet changes when the collect callback reaches `PayRodad`.
    OpenCollectPopup(m_RewardRodad, {this, &UFOSpawner::StartRodadEffect_Center});
    LogAdView(true);
}

void UFOSpawner::OpenAdSubRewardPopup() {
    OpenCollectPopup(m_SubRewardRodad, {this, &UFOSpawner::StartRodadSubEffect_Center});
    LogAdView(false);
}

void UFOSpawner::StartRodadEffect_UFOPosition() {
    const Vec2 from = CanvasUtils::WorldToCanvasPosition(MainCanvasManager::Instance().rectangle(),
                                                         CameraManager::Instance().GetCamera(), m_UfoPosition);
    PayRodad(m_RewardRodad, from, "ufo");
}

void UFOSpawner::StartRodadEffect_Center() {
    PayRodad(m_RewardRodad, Vec2(0), "ufo_ad");
}

void UFOSpawner::StartRodadSubEffect_Center() {
    // The label is the same as for the full reward, so it does not tell which of the two was paid.
    PayRodad(m_SubRewardRodad, Vec2(0), "ufo_ad");
}
