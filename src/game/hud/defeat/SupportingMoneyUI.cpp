/*
 * Runs the defeat screen's offer of support money. Each time the screen is enabled it counts one
 * more defeat, chooses the message and refreshes the city's reward; a click then pays at once,
 * opens the special popup or shows an ad. Every payment ends in Pay, and those limited to one a
 * defeat pass through PayOnce, which keeps the city's received flag.
 */
#include "game/hud/defeat/SupportingMoneyUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsController.h"
#include "game/battle/InGameManager.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/hud/UIEffectManager.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(SupportingMoneyUI)

int SupportingMoneyUI::defeatCountForBoost() {
    return GameData::ConstantInt(MetaData::k_ConstantID_SpecialSupplyCount);
}

void SupportingMoneyUI::OnCreated() {
    button->onClick.Add(this, &Self::OnClick);
    Events().onMonsterDieStart.Add(this, &Self::ResetCount);
}

void SupportingMoneyUI::OnEnabled() {
    // Counted before the comparison below, so the current defeat is included: with a threshold of
    // 3, the third defeat without a kill shows the special message.
    IncreaseCount();
    button->SetActive(!Save().currentCity()->supportingMoneyReceived);
    const bool isSpecial = m_Count >= defeatCountForBoost();
    normalMessageBox->SetActive(!isSpecial);
    specialMessageBox->SetActive(isSpecial);
    // The first defeat's tutorial hands the fund out without an ad, and says so.
    adIconImage->SetActive(Save().IsFinishedTutorial(MetaData::k_TutorialID_Defeat));
    CalculateReward();
}

void SupportingMoneyUI::CalculateReward() {
    const auto city = Save().currentCity();
    // The amount is stored in the city, and PayOnce and the special popup read it from there. What
    // is shown here is therefore what they work with.
    city->UpdateSupportingMoneyReward();
    rewardText->SetText(city->supportingMoneyReward.ToString());
}

void SupportingMoneyUI::OnClick() {
    // Tested first, so the tutorial pays directly whatever the defeat count is.
    if (TutorialManager::Instance().rootTutorialID() == MetaData::k_TutorialID_Defeat) {
        Receive();
    } else if (m_Count >= defeatCountForBoost()) {
        InGamePopupManager::Instance().OpenSpecialSupportPopup();
    } else {
        ShowAd({this, &Self::Receive});
    }
}

void SupportingMoneyUI::ShowAd(Callback onFinished, Callback onAbandoned) {
    AdsController& ads = *InGameManager::Instance().adsController;
    // While an ad is showing the request is dropped, and neither callback runs.
    if (ads.isShow()) return;
    const auto onResult = [onFinished = std::move(onFinished), onAbandoned = std::move(onAbandoned)](AdsResult result) {
        // Every result other than Finished counts as abandoned.
        result == AdsResult::Finished ? onFinished() : onAbandoned();
    };
    ads.Show(AdsType::DefenseFailureReward, onResult, {{AdViewLog::Reward::CategoryCoin, "coin"}});
}

void SupportingMoneyUI::Receive() {
    PayOnce(button->Position(), "support");
}

void SupportingMoneyUI::PayOnce(Vec2 position, std::string_view reason) {
    const auto city = Save().currentCity();
    // The ad's callback arrives later than the click, so the flag is tested at the moment of
    // payment.
    if (city->supportingMoneyReceived) return;
    Pay(city->supportingMoneyReward, position, reason);
    city->supportingMoneyReceived = true;
    // Pay has saved the coins with the core data; the flag belongs to the cities and needs its own
    // save.
    Save().SaveCities();
}

void SupportingMoneyUI::Pay(NumberSet coin, Vec2 position, std::string_view reason) {
    // Pay does not look at the received flag or set it, which lets the special supply use it
    // without touching the free one.
    button->SetActive(false);
    UIEffectManager::Instance().StartCoinAbsorb(position, coin);
    Save().IncreaseCoin(coin, true, reason);
    Save().SaveCore();
    GlobalUI::Instance().ShowCommonToast(ToGameText(MetaData::k_TextID_SupportMoney_Receive));
}
