/*
 * Offers a normal and a boosted trip that share one confirm panel. Each choice fills the panel and
 * stores its action in onClickConfirmOk, and the panel's ok button runs what is stored. The latest
 * choice replaces the earlier one, so the panel's contents and the stored action must change
 * together. A boost that cannot be paid for stores a notice instead, whose callback leads to the
 * shop.
 */
#include "game/hq/timetravel/TimeTravelPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/OfferwallManager.h"
#include "game/battle/InGameManager.h"
#include "game/city/hq/HQManager.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/core/TextFormat.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(TimeTravelPopup)

namespace {

int64_t BoostCost() {
    return GameData::ConstantInt(MetaData::k_ConstantID_TimeTravelBoostCost);
}

// Returned as int64_t so that the product with the reward is worked out in 64 bits.
int64_t BoostMultiply() {
    return GameData::ConstantInt(MetaData::k_ConstantID_TimeTravelBoostMultiply);
}

std::string StatisticText(std::string_view key) {
    return FormatNumber(Save().GetTimeTravelStatistics(key), 0);
}

}  // namespace

void TimeTravelPopup::OnCreated() {
    BasePopup::OnCreated();
    normalButton->onClick.Add(this, &TimeTravelPopup::OnClickNormal);
    boostButton->onClick.Add(this, &TimeTravelPopup::OnClickBoost);
    confirmPanelOkButton->onClick.Add(this, &TimeTravelPopup::OnClickConfirmOk);
}

void TimeTravelPopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    // The popup opens on the choice between trips, even if the panel was left showing before.
    confirmPanel->SetActive(false);
    confirmPanelOkButton->SetInteractable(true);
    timeShardRewardText->SetText(FormatNumber(Save().TimeShardRewardByTimeTravel()));
    stageCountText->SetText(FormatNumber(Save().GetTotalCityStages()));
    torvanaxCountText->SetText(StatisticText(MetaData::k_Statistics_TorvanaxDie));
    bossCountText->SetText(StatisticText(MetaData::k_Statistics_BossDie));
    costText->SetText(FormatNumber(BoostCost()));
    rewardMultiplyText->SetText(FormatWith("X {0}", {BoostMultiply()}));
    OfferwallManager::RequestPlacement(OfferwallPlacement::TimeGo);
}

void TimeTravelPopup::OnClickNormal() {
    confirmPanel->SetActive(true);
    confirmPanelTimeshardCount->SetText(FormatNumber(Save().TimeShardRewardByTimeTravel()));
    confirmPanelOkButtonText->SetActive(true);
    confirmPanelCost->SetActive(false);
    // Nothing starts here; the trip waits in the callback until ok is pressed.
    onClickConfirmOk = {this, [] { InGameManager::Instance().StartNormalTimeTravel(); }};
}

void TimeTravelPopup::OnClickBoost() {
    confirmPanel->SetActive(true);
    // A multiplier of 3 and a reward of 200 show 600.
    confirmPanelTimeshardCount->SetText(std::to_string(BoostMultiply() * Save().TimeShardRewardByTimeTravel()));
    confirmPanelOkButtonText->SetActive(false);
    confirmPanelCost->SetActive(true);
    confirmPanelCostText->SetText(FormatNumber(BoostCost()));
    // A balance equal to the cost is enough.
    const bool canPay = BoostCost() <= Save().rodad();
    confirmPanelCostText->color = canPay ? normalColor : notEnoughColor;
    // The button is dimmed, not made non-interactable, because the press is what brings up the
    // notice stored below.
    confirmPanelOkButton->SetDimmed(!canPay);
    if (canPay) {
        onClickConfirmOk = {this, [] { InGameManager::Instance().StartBoostTimeTravel(); }};
    } else {
        onClickConfirmOk = {this, &TimeTravelPopup::ShowNotEnoughRodad};
    }
}

void TimeTravelPopup::OnClickConfirmOk() {
    // The trip starts a reload; a second press before it would pay and count the trip again.
    if (!onClickConfirmOk) return;
    // The action is moved to a local and the member cleared before it runs. Clearing afterwards
    // would leave the old action in place during the run, and would wipe any new one stored
    // meanwhile.
    const Callback run = std::move(onClickConfirmOk);
    onClickConfirmOk = {};
    run();
}

void TimeTravelPopup::HideConfirmPanel() {
    confirmPanel->SetActive(false);
}

void TimeTravelPopup::ShowNotEnoughRodad() {
    GlobalUI::Instance().ShowCommonNoticePopup(
        ToGameText(MetaData::k_TextID_NotEnoughRodadTitle), ToGameText(MetaData::k_TextID_NotEnoughRodad),
        ToGameText(MetaData::k_TextID_GotoShop), {this, &TimeTravelPopup::GoToShop});
}

void TimeTravelPopup::GoToShop() {
    // The panel and then the popup are dismissed before the shop is asked for.
    HideConfirmPanel();
    CancelEvent();
    HQManager::Instance().ShowShop(true);
}
