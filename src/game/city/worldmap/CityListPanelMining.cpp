// The mining colony of the world map's Moon view: settlers sent to areas, and the moonstone they bring back.

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/os/Random.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsController.h"
#include "game/battle/InGameManager.h"
#include "game/city/hq/HQManager.h"
#include "game/city/hq/HQPopupManager.h"
#include "game/city/moon/AreaButtonPanel.h"
#include "game/city/worldmap/CityListPanel.h"
#include "game/core/MetaData.h"
#include "game/core/Stats.h"
#include "game/platform/TimeUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/telemetry/AnalyticsLogManager.h"
#include "game/telemetry/records/UserLogs.h"
#include "game/ui/GlobalUI.h"

namespace {

/// How the logs name moonstone that the colony brought in.
constexpr auto k_Mining = "mining";

const AreaData& AreaRow(const std::string& areaID) {
    return *GameData::Instance().areas.at(areaID);
}

// Range leaves out its upper bound, so the added 1 makes the maximum possible: a row of 3 to 5
// gives 3, 4 or 5.
int64_t DrawReward(const AreaData& row) {
    return Random::Game().Range(row.rewardMin, row.rewardMax + 1);
}

// The bonus is a whole factor, not an extra share, and the cast drops the fraction: 7 at 1.25 is
// 8.75 and pays 8.
int64_t WithBonus(int64_t reward) {
    return static_cast<int64_t>(static_cast<double>(reward) * Stats::Instance().Get(Stats::Key::MoonstoneBonus));
}

// Settlers move between the core counts and the areas, so both are saved together; saving one
// alone could lose or double them on the next load.
void SaveColony() {
    Save().SaveCore();
    Save().SaveAreas();
}

}  // namespace

int64_t CityListPanel::CountMiningSettlers() const {
    // An area whose run is over but whose reward waits still holds its settlers: they come home with the reward.
    int64_t count = 0;
    for (const auto& [areaID, row] : GameData::Instance().areas) {
        const auto area = Save().GetArea(areaID);
        // The flag is true while an area has nothing left to collect. An area that the save does
        // not know holds nobody.
        if (area && !area->isReceiveReward) count += row->requiredSettler;
    }
    return count;
}

void CityListPanel::ValidateSurvivorCount() {
    // Every citizen should be a survivor, a settler or away mining. With 100 citizens, 10
    // survivors, 60 settlers and 25 mining, 5 are missing and become settlers. A surplus gives a
    // negative number and is left alone.
    const int64_t missing = Save().totalCitizen() - (Save().survivor() + Save().settler() + CountMiningSettlers());
    if (missing >= 1) Save().IncreaseSettler(missing);
}

void CityListPanel::ChangeSurvivorToSettler() {
    const int64_t survivors = Save().survivor();
    if (survivors <= 0) return;
    // Must precede the increase. With 65 settlers and 10 survivors it counts from 65 to 75;
    // started afterwards, it would run from 75 to 85 and then jump back.
    SetSettlerAnimation(survivors, true);
    Save().IncreaseSettler(survivors);
    Save().DecreaseSurvivor(survivors);
    Save().SaveCore();
}

void CityListPanel::WriteCounters() {
    m_SettlerCount = Save().settler();
    settlerText->SetText(std::to_string(m_SettlerCount));
    OnChangeMoonstone();
}

// Starts from the saved count, so callers use it before changing that count. PayAreaReward saves
// first and therefore gives CountSettlers its own starting number.
void CityListPanel::SetSettlerAnimation(int64_t value, bool isIncrease) {
    CountSettlers(Save().settler(), value, isIncrease);
}

void CityListPanel::CountSettlers(int64_t from, int64_t steps, bool isIncrease) {
    m_SettlerCount = from;
    settlerText->SetText(std::to_string(m_SettlerCount));
    settlerAnimator->SetTrigger(MetaData::k_Hash_Active);
    // An earlier count must end first, or two routines would step the same number at once.
    m_SettlerRoutine.Stop();
    m_SettlerRoutine = StartRoutine(CountSettlersCoro(steps, isIncrease));
}

// Takes one step per period, so the duration grows with the amount: at the default 0.05 seconds,
// 20 settlers take about one second.
Routine CityListPanel::CountSettlersCoro(int64_t steps, bool isIncrease) {
    for (int64_t step = 0; step < steps; ++step) {
        m_SettlerCount = isIncrease ? m_SettlerCount + 1 : std::max<int64_t>(m_SettlerCount - 1, 0);
        settlerText->SetText(std::to_string(m_SettlerCount));
        co_await Seconds(increaseSettlerPeriod);
    }
    // Whatever was saved during the count, or cut off by the floor at zero, is put right here.
    m_SettlerCount = Save().settler();
    settlerText->SetText(std::to_string(m_SettlerCount));
}

void CityListPanel::SetMoonstoneAnimation() {
    OnChangeMoonstone();
    moonstoneAnimator->SetTrigger(MetaData::k_Hash_Active);
}

void CityListPanel::OnChangeMoonstone() {
    m_MoonstoneCount = Save().moonstone();
    moonstoneText->SetText(std::to_string(m_MoonstoneCount));
}

void CityListPanel::StartArea(std::string areaID, DateTime utcNow) {
    const AreaData& row = AreaRow(areaID);
    const auto area = Save().GetArea(areaID);
    // A second answer for one tap, or settlers spent meanwhile, must not send them twice.
    if (!area || !area->isReceiveReward || Save().settler() < row.requiredSettler) return;
    // Shows the departure from the count before DecreaseSettler: with 20 saved and 5 required, the
    // text runs down from 20 to 15.
    SetSettlerAnimation(row.requiredSettler, false);
    Save().StartAreaAction(areaID, utcNow);
    Save().DecreaseSettler(row.requiredSettler);
    SaveColony();
    areaButtonPanel->UpdateUI();
    AnalyticsLogManager::SendLog<UserMiningStartLog>([&](UserMiningStartLog& log) { log.areaid = areaID; });
}

// Checks only that the reward is uncollected, not that the run is over; the timing is up to the
// caller, and CompleteWithCash relies on this.
void CityListPanel::ReceiveAreaReward(std::string areaID) {
    const auto area = Save().GetArea(areaID);
    if (!area || area->isReceiveReward) return;
    PayAreaReward(areaID, WithBonus(DrawReward(AreaRow(areaID))));
}

void CityListPanel::PayAreaReward(const std::string& areaID, int64_t reward) {
    const int64_t settlers = AreaRow(areaID).requiredSettler;
    Save().ReceiveRewardArea(areaID);
    // Kept for the popup's callback, which runs after the save has changed. With 20 shown and 5
    // returning, the count goes from 20 to 25, while starting from the saved 25 would overshoot to
    // 30.
    const int64_t shownSettlers = m_SettlerCount;
    Save().IncreaseMoonstone(reward, k_Mining);
    Save().IncreaseSettler(settlers);
    SaveColony();
    // Reward and settlers are already saved by now, so this callback only updates the display.
    const Callback counted{this, [this, shownSettlers, settlers] {
                               CountSettlers(shownSettlers, settlers, true);
                               SetMoonstoneAnimation();
                               areaButtonPanel->UpdateUI();
                           }};
    HQPopupManager::Instance().OpenGainMoonstonePopup(std::to_string(reward), counted);
}

void CityListPanel::ReceiveAllAreaRewards() {
    const auto& areas = Save().GetAllArea();
    // Also true for an empty list, so no time is requested when there is nothing to collect.
    if (std::ranges::all_of(areas, [](const auto& entry) { return entry.second->isReceiveReward; })) return;
    // Leaving the Moon and coming back before the answer must not collect the same runs twice.
    if (std::exchange(m_IsCollectingAll, true)) return;
    GlobalUI::Instance().ShowCommonLoadingUI();
    // The panel may be gone when the answer arrives, so it is held by a Ref and tested before use.
    // The loading screen is hidden and the flag lowered ahead of every return, so that a failed
    // request does not block the next one.
    const auto collect = [worldMap = Ref<CityListPanel>(this)](std::optional<DateTime> now) {
        GlobalUI::Instance().HideCommonLoadingUI();
        if (worldMap) worldMap->m_IsCollectingAll = false;
        if (!now) return GlobalUI::Instance().ShowCommonNetworkErrorPopup([] { HQManager::Instance().ShowHQ(true); });
        if (!worldMap) return;
        int64_t reward = 0;
        int64_t settlers = 0;
        std::vector<std::string> collected;
        for (const auto& [areaID, row] : GameData::Instance().areas) {
            if (!Save().CanReceiveRewardArea(areaID, *now)) continue;
            reward += DrawReward(*row);
            settlers += row->requiredSettler;
            collected.push_back(areaID);
        }
        // Nothing was drawn, usually because no run is over yet, so no popup opens.
        if (reward <= 0) return;
        // The bonus is applied once to the sum, so only one fraction is dropped: two draws of 7 at
        // 1.25 pay 17, not 8 twice.
        reward = WithBonus(reward);
        // Raised again until the popup calls back, as the areas are marked collected only then;
        // entering the Moon meanwhile would otherwise draw for the same runs again.
        worldMap->m_IsCollectingAll = true;
        const Callback pay{worldMap.Get(), [worldMap, reward, settlers, collected] {
                               worldMap->m_IsCollectingAll = false;
                               // Uses the list made with the reward, so a run that ends while the
                               // popup is open is not closed unpaid.
                               for (const std::string& areaID : collected) Save().ReceiveRewardArea(areaID);
                               worldMap->SetSettlerAnimation(settlers, true);
                               Save().IncreaseMoonstone(reward, k_Mining);
                               Save().IncreaseSettler(settlers);
                               worldMap->SetMoonstoneAnimation();
                               SaveColony();
                               worldMap->areaButtonPanel->UpdateUI();
                           }};
        HQPopupManager::Instance().OpenGainMoonstonePopup(std::to_string(reward), pay);
    };
    TimeUtils::TryGetNetworkUtcTimeAsync(collect);
}

void CityListPanel::CompleteWithCash(std::string areaID) {
    const auto area = Save().GetArea(areaID);
    if (!area || area->isReceiveReward) return;
    const int price = Save().GetCostCompleteArea(areaID);
    if (Save().rodad() < price) return;
    Save().DecreaseRodad(price, false, "mining_moon");
    // The earliest possible time makes the run count as long over for checks that go by the clock.
    area->lastActionTime = DateTime::MinValue();
    ReceiveAreaReward(std::move(areaID));
}

void CityListPanel::AreaAdsEvent(std::string areaID) {
    const auto onResult = [worldMap = Ref<CityListPanel>(this), areaID](AdsResult result) {
        if (result != AdsResult::Finished) return;
        // The shortened run is applied and saved even if the map is gone by the end of the ad;
        // only the refresh below needs the panel.
        Save().ChangeAreaActionTime(areaID, GameData::ConstantInt(MetaData::k_ConstantID_AreaAdsRewardTimeSec));
        Save().daily().IncreaseAreaBoostAdWatchCount();
        SaveColony();
        if (worldMap) worldMap->areaButtonPanel->UpdateUI();
    };
    InGameManager::Instance().adsController->Show(AdsType::ReducedMillingColony, onResult,
                                                  {{AdViewLog::Reward::CategoryEtc, "ReducedMillingColony"}});
}
