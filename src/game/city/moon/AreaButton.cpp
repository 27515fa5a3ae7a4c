/*
 * Drives one mining card from its table row and its save. Init binds the area and the three
 * buttons, and must come first, since UpdateUI does nothing without m_Data. UpdateUI reads the
 * save afresh, picks the closed, idle or running look, and fires the icon's trigger when the phase
 * has changed. Start and receive clicks fetch the network's time before they reach the world map
 * panel, while boost opens a popup.
 */
#include "game/city/moon/AreaButton.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/city/hq/HQManager.h"
#include "game/city/hq/HQPopupManager.h"
#include "game/city/worldmap/CityListPanel.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/platform/TimeUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(AreaButton)

namespace {

/// Asks for the network's time under the spinner, and hands it on; without one the player hears of the network.
void WithNetworkTime(Ref<AreaButton> button, void (*then)(AreaButton&, DateTime)) {
    GlobalUI::Instance().ShowCommonLoadingUI();
    // The spinner outlives the HQ, so the answer may find the button gone.
    TimeUtils::TryGetNetworkUtcTimeAsync([button, then](std::optional<DateTime> now) {
        // Hidden before the outcome is looked at, so neither a failed request nor a vanished
        // button leaves the spinner up.
        GlobalUI::Instance().HideCommonLoadingUI();
        if (!now) return GlobalUI::Instance().ShowCommonNetworkErrorPopup();
        if (button) then(*button, *now);
    });
}

CityListPanel& WorldMap() {
    return *HQManager::Instance().cityListPanel;
}

}  // namespace

void AreaButton::OnEnabled() {
    // Fires the trigger directly, as SetIconAnimation would skip a phase that has not changed.
    // Before Init there is no area to show.
    if (!m_AreaID.empty()) ChangeIconAnimation();
}

void AreaButton::Init(std::string areaID) {
    m_AreaID = std::move(areaID);
    m_Data = GameData::Instance().areas.at(m_AreaID).get();
    startButton->onClick.Add(this, &AreaButton::OnStartClick);
    boostButton->onClick.Add(this, &AreaButton::OnBoostClick);
    receiveButton->onClick.Add(this, &AreaButton::OnReceiveClick);
    UpdateUI();
}

void AreaButton::UpdateUI() {
    if (!m_Data) return;
    m_Save = Save().GetArea(m_AreaID);
    // Hidden up front because only ShowIdle sets it again; the closed and running cards leave it
    // alone.
    receiveButton->SetActive(false);
    const std::string name = GameData::Instance().GetText(m_Data->nameTextID);
    nameText->SetText(name);
    name2Text->SetText(name);
    requiredPeopleCountText->SetText(std::to_string(m_Data->requiredSettler));
    workingCountText->SetText(std::to_string(m_Data->requiredSettler));
    rewardText->SetText(std::to_string(m_Data->rewardMin) + "~" + std::to_string(m_Data->rewardMax));
    lockedLevelText->SetText(FormatGameText(MetaData::k_TextID_Level, m_Data->requiredLevel));

    // A missing save also counts as closed, which keeps a null m_Save out of the branch that reads
    // it.
    const bool isClosed = Save().level() < m_Data->requiredLevel || !m_Save;
    infoPanelObject->SetActive(!isClosed);
    closedInfoPanelObject->SetActive(isClosed);
    if (isClosed) {
        m_Phase = Phase::Closed;
    } else {
        const double remaining = TimeUtils::GetRemainTime(m_Save->lastActionTime, m_Data->timeSec).totalSeconds();
        // The cast drops the fraction, so 0.9 seconds left already counts as finished. A collected
        // reward makes the card idle whatever time remains.
        if (static_cast<int64_t>(remaining) < 1 || m_Save->isReceiveReward) {
            ShowIdle(m_Save->isReceiveReward);
        } else {
            ShowRunning(remaining);
        }
    }
    SetIconAnimation();
}

void AreaButton::ShowIdle(bool isRewardReceived) {
    m_Phase = Phase::Idle;
    // A collected reward offers a new start, with an empty bar and the full duration; an
    // uncollected one offers collection, with a full bar and zero time.
    startButton->SetActive(isRewardReceived);
    startButton->SetInteractable(Save().settler() >= m_Data->requiredSettler);
    boostButton->SetActive(false);
    receiveButton->SetActive(!isRewardReceived);
    progressSlider->SetValue(isRewardReceived ? 0 : 1);
    timeText->SetText(TimeUtils::TimeToString(TimeSpan::FromSeconds(isRewardReceived ? m_Data->timeSec : 0)));
}

void AreaButton::ShowRunning(double remaining) {
    m_Phase = Phase::Open;
    startButton->SetActive(false);
    boostButton->SetActive(true);
    // With no ad left today and too little premium currency to finish, nothing on the boost's popup can be had.
    boostButton->SetDimmed(Save().daily().areaBoostAdWatchRemain() <= 0 &&
                           Save().rodad() < Save().GetCostCompleteArea(m_AreaID));
    // With timeSec 3600 and 900 seconds left, the bar stands at 1 - 0.25 = 0.75.
    progressSlider->SetValue(static_cast<float>(1 - remaining / m_Data->timeSec));
    timeText->SetText(TimeUtils::TimeToString(TimeSpan::FromSeconds(remaining)));
}

void AreaButton::ChangeIconAnimation() {
    if (!iconAnimator) return;
    switch (m_Phase) {
        case Phase::Open: iconAnimator->SetTrigger(MetaData::k_Hash_Active); break;
        case Phase::Idle: iconAnimator->SetTrigger(MetaData::k_Hash_Idle); break;
        case Phase::Closed: iconAnimator->SetTrigger(MetaData::k_Hash_Closed); break;
    }
}

void AreaButton::SetIconAnimation() {
    if (m_Phase == m_PrevPhase) return;
    ChangeIconAnimation();
    m_PrevPhase = m_Phase;
}

void AreaButton::OnStartClick() {
    // WithNetworkTime takes a plain function pointer, so this lambda cannot capture and gets the
    // card as its argument.
    WithNetworkTime(this, [](AreaButton& button, DateTime now) { WorldMap().StartArea(button.m_AreaID, now); });
}

void AreaButton::OnReceiveClick() {
    WithNetworkTime(this, [](AreaButton& button, DateTime now) {
        // The visible button is not enough: the save must also accept the network's time.
        if (Save().CanReceiveRewardArea(button.m_AreaID, now)) WorldMap().ReceiveAreaReward(button.m_AreaID);
    });
}

void AreaButton::OnBoostClick() {
    HQPopupManager::Instance().OpenMoonstoneAdsPopup(m_AreaID);
}
