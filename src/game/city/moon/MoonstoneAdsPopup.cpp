/*
 * Shows the time left on an area's run and offers to shorten it by an ad or finish it for
 * currency. Init binds the popup to the area in parameter 0 and paints it; a timer then repeats
 * UpdateUI, which recomputes time, remaining ads and price from the save and closes the popup when
 * the run has nothing left. The button handlers check the save again and hand the work to the
 * world map's list panel.
 */
#include "game/city/moon/MoonstoneAdsPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/city/hq/HQManager.h"
#include "game/city/worldmap/CityListPanel.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/platform/TimeUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(MoonstoneAdsPopup)

void MoonstoneAdsPopup::OnCreated() {
    BasePopup::OnCreated();
    adsButton->onClick.Add(this, &MoonstoneAdsPopup::AdsButtonEvent);
    costButton->onClick.Add(this, &MoonstoneAdsPopup::CostButtonEvent);
}

void MoonstoneAdsPopup::OnEnabled() {
    CallRepeating(k_UpdateUI_Interval, k_UpdateUI_Interval, {this, &MoonstoneAdsPopup::UpdateUI}, "UpdateUI");
}

void MoonstoneAdsPopup::OnDisabled() {
    CancelCalls("UpdateUI");
    BasePopup::OnDisabled();
}

void MoonstoneAdsPopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    m_AreaID = popupInfo.paramArray.at(0);
    m_Data = GameData::Instance().areas.at(m_AreaID).get();
    areaNameText->SetText(GameData::Instance().GetText(m_Data->nameTextID));
    const auto boost = static_cast<int>(GameData::Constant(MetaData::k_ConstantID_AreaAdsRewardTimeSec));
    adsRewardTimeText->SetText("- " + TimeUtils::TimeToString(TimeSpan::FromSeconds(boost)));
    UpdateUI();
}

void MoonstoneAdsPopup::UpdateUI() {
    const auto area = Save().GetArea(m_AreaID);
    // The timer starts on enabling, so a tick can come before Init has set the row, or while the
    // popup is closing; both leave the widgets alone.
    if (!m_Data || !area || isPopupClosing()) return;
    const int ads = Save().daily().areaBoostAdWatchRemain();
    remainCountText->SetText(FormatGameText(MetaData::k_TextID_HQ_MoonstoneAdsPopup_Remain, ads));
    adsButton->SetInteractable(ads > 0);
    adsButtonDisableImage->SetActive(ads <= 0);

    const TimeSpan remaining = TimeUtils::GetRemainTime(area->lastActionTime, m_Data->timeSec);
    // The cast drops the fraction. With 3.9 seconds left this is 3, which is not above
    // k_LastSeconds, so both buttons are off; at 0.9 it is 0 and the popup closes.
    const auto seconds = static_cast<int64_t>(remaining.totalSeconds());
    // A run that is over, or collected meanwhile, has nothing left to speed up.
    if (seconds <= 0 || area->isReceiveReward) {
        adsButton->SetInteractable(false);
        costButton->SetInteractable(false);
        return Close();
    }
    remainTimeText->SetText(GameData::Instance().GetText(MetaData::k_TextID_RemainTime) + " " +
                            TimeUtils::TimeToString(remaining));
    // Only narrows the state set above: with no ads left the button is already off and must not be
    // switched on by the time test.
    if (ads > 0) adsButton->SetInteractable(seconds > k_LastSeconds);
    const int price = Save().GetCostCompleteArea(m_AreaID);
    costText->SetText(std::to_string(price));
    costButton->SetInteractable(Save().rodad() >= price && seconds > k_LastSeconds);
}

bool MoonstoneAdsPopup::IsRunning() const {
    const auto area = Save().GetArea(m_AreaID);
    // Uses the same whole-second rounding as UpdateUI, so both agree on when a run is over. The
    // wider k_LastSeconds margin is kept by the buttons' state, not here.
    return m_Data && area && !area->isReceiveReward &&
           static_cast<int64_t>(TimeUtils::GetRemainTime(area->lastActionTime, m_Data->timeSec).totalSeconds()) > 0;
}

void MoonstoneAdsPopup::AdsButtonEvent() {
    // The buttons may show a state up to one refresh interval old, so the conditions are tested
    // again at the press.
    if (isPopupClosing() || !IsRunning() || Save().daily().areaBoostAdWatchRemain() <= 0) return;
    HQManager::Instance().cityListPanel->AreaAdsEvent(m_AreaID);
    Close();
}

void MoonstoneAdsPopup::CostButtonEvent() {
    if (isPopupClosing() || !IsRunning() || Save().rodad() < Save().GetCostCompleteArea(m_AreaID)) return;
    HQManager::Instance().cityListPanel->CompleteWithCash(m_AreaID);
    Close();
}

void MoonstoneAdsPopup::Close() {
    // Both the timer and a press can ask to close, and the guard turns a repeated request into
    // nothing.
    if (!isPopupClosing()) CancelEvent();
}
