/*
 * Offers the support money at two prices and hands the payment itself to the SupportingMoneyUI of
 * the main canvas. Both amounts come from the current city's stored reward, read once for display
 * and again on payment, so that value must not change in between.
 */
#include "game/hud/defeat/SpecialSupportPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/hud/MainCanvasManager.h"
#include "game/hud/NotEnoughRodad.h"
#include "game/hud/UIEffectManager.h"
#include "game/hud/defeat/SupportingMoneyUI.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(SpecialSupportPopup)

namespace {

NumberSet SpecialReward() {
    // A stored reward of 500 makes a special supply of 5,000.
    constexpr int k_Multiple = 10;
    return Save().currentCity()->supportingMoneyReward * k_Multiple;
}

SupportingMoneyUI& Offer() {
    return *MainCanvasManager::Instance().supportingMoneyUI;
}

}  // namespace

int64_t SpecialSupportPopup::cost() {
    return GameData::ConstantInt(MetaData::k_ConstantID_SpecialSupplyRodadCost);
}

void SpecialSupportPopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    normalButton->SetInteractable(true);
    specialButton->SetInteractable(true);
    normalRewardText->SetText(Save().currentCity()->supportingMoneyReward.ToString());
    specialRewardText->SetText(SpecialReward().ToString());
    costText->SetText(Format("{0:N0}", cost()));
    // A balance equal to the cost is enough. A shortage only dims the button, and a click still
    // gets through to OnClickSpecial.
    const bool isShort = Save().rodad() < cost();
    costText->color = isShort ? costOffColor : costOnColor;
    specialButton->SetDimmed(isShort);
}

void SpecialSupportPopup::OnClickSpecial() {
    // Disabled before the popup closes, so that a second tap cannot buy again; Init enables it for
    // the next opening.
    specialButton->SetInteractable(false);
    ClosePopup();
    // The balance is tested again before anything is taken, because the click is possible when it
    // is short.
    if (Save().rodad() < cost()) return ShowNotEnoughRodad();
    Save().DecreaseRodad(cost(), false, "support_boost");
    ReceiveSpecial();
}

/// A bought supply does not use up the defeat's free one.
void SpecialSupportPopup::ReceiveSpecial() {
    Offer().Pay(SpecialReward(), UIEffectManager::ScreenCenter(), "supportspecial");
}

void SpecialSupportPopup::OnClickNormal() {
    normalButton->SetInteractable(false);
    ClosePopup();
    SupportingMoneyUI::ShowAd({this, [] { ReceiveNormal(); }}, [] {
        GlobalUI::Instance().ShowCommonToast(ToGameText(MetaData::k_TextID_CancelWatchAds));
    });
}

void SpecialSupportPopup::ReceiveNormal() {
    // PayOnce checks the city's flag itself, so a defeat that has already had its support pays
    // nothing here.
    Offer().PayOnce(UIEffectManager::ScreenCenter(), "supportnormal");
}
