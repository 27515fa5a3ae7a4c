/*
 * Sells a timed auto-click run, either for currency or through the day's free levels, and keeps
 * the button and level display in step with it. A tap opens the confirm panel, whose answer leads
 * to Purchase; that fetches the network time, pays through Shop and ends in Grant. Grant changes
 * the day's save, starts the buff, saves and repaints. UpdateUI also follows the start and finish
 * events of the buff, so items showing the same run agree.
 */
#include "game/shop/items/ShopProductAutoClick.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/app/GameBase.h"
#include "game/battle/buffs/AutoClickBonus.h"
#include "game/battle/buffs/BuffAutoClick.h"
#include "game/battle/buffs/BuffManager.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/platform/TimeUtils.h"
#include "game/shop/Shop.h"
#include "game/shop/panels/ShopConfirmPanel.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(ShopProductAutoClick)

void ShopProductAutoClick::OnCreated() {
    button->onClick.Add(this, &ShopProductAutoClick::OnClick);
    Events().onStartAutoClickBuff.Add(this, &ShopProductAutoClick::UpdateUI);
    Events().onFinishAutoClickBuff.Add(this, &ShopProductAutoClick::UpdateUI);
    // m_Data stays null until this callback runs Init, so an UpdateUI that comes earlier returns
    // without touching the row.
    GameBase::Instance().AddStartGameDoneCallback({this, &ShopProductAutoClick::Init});
}

void ShopProductAutoClick::OnEnabled() {
    UpdateUI();
}

void ShopProductAutoClick::Init() {
    m_Data = GameData::Instance().shopProducts.GetOrDefault(productID).get();
    UpdateUI();
}

bool ShopProductAutoClick::isPaid() const {
    return m_Data->costType == MetaData::k_Rodad;
}

// Pads both parts to two digits: 95 seconds reads "01:35".
std::string ShopProductAutoClick::FromSecToString(float seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    return Format("{0:00}:{1:00}", span.minutes(), span.seconds());
}

void ShopProductAutoClick::UpdateUI() {
    if (!m_Data || !Save().isLoaded()) return;
    const AutoClickSave& daily = Save().daily().autoClick();
    if (isPaid()) {
        buttonText->SetText(Format("{0:N0}", m_Data->costValue));
        // A paid run blocks buying another, but a free run does not: the paid one may replace it.
        // The free button below is blocked by either kind.
        button->SetInteractable(!(BuffAutoClick::enabled && BuffAutoClick::paid) &&
                                m_Data->costValue <= static_cast<float>(Save().rodad()));
    } else {
        levelText->SetText("Lv." + std::to_string(daily.level()));
        const int toNext = daily.data().expToLevelUp;
        // No experience needed for a next level means the top is reached: the bar is full and the
        // text reads MAX. Otherwise 3 of 10 gives 0.3 and "3/10". The test also keeps the division
        // away from zero.
        progress->SetValue(toNext <= 0 ? 1.0f : static_cast<float>(daily.exp()) / static_cast<float>(toNext));
        progressText->SetText(toNext <= 0 ? std::string("MAX") : Format("{0}/{1}", daily.exp(), toNext));
        nextLevelRewardTimeText->SetText(daily.isMaxLevel() ? std::string()
                                                            : FromSecToString(daily.nextLevelDuration()));
        rewardTimeText->SetText(FromSecToString(daily.duration()));
        button->SetInteractable(!BuffAutoClick::enabled);
    }
    // The bonus starts at level 2, the same bound that Grant uses when it adds k_BonusSeconds.
    if (autoClickBonus) daily.level() > 1 ? autoClickBonus->ShowBonus() : autoClickBonus->HideBonus();
}

void ShopProductAutoClick::OnClick() {
    if (!m_Data || !autoClickConfirmPanel) return;
    autoClickConfirmPanel->Init(*m_Data, {this, &ShopProductAutoClick::Purchase}, {}, {});
}

void ShopProductAutoClick::Purchase(const ShopData& product) {
    GlobalUI::Instance().ShowCommonLoadingUI();
    TimeUtils::TryGetNetworkUtcTimeAsync({this, [this, &product](std::optional<DateTime> now) {
                                              GlobalUI::Instance().HideCommonLoadingUI();
                                              // Without a network time the purchase ends here,
                                              // before Pay is called, so nothing is charged and
                                              // nothing granted.
                                              if (!now) {
                                                  GlobalUI::Instance().ShowCommonNoticePopup(
                                                      ToGameText(MetaData::k_TextID_Error),
                                                      ToGameText(MetaData::k_TextID_NetworkError),
                                                      ToGameText(MetaData::k_TextID_Ok));
                                                  return;
                                              }
                                              Shop::Pay(product, {this, [this, at = *now] { Grant(at); }});
                                          }});
    UpdateUI();
}

void ShopProductAutoClick::Grant(DateTime now) {
    AutoClickSave& daily = Save().daily().autoClick();
    float seconds = static_cast<float>(m_Data->autoClickReward);
    if (!isPaid()) {
        // The free run takes its length from the level held before this one's experience is added,
        // so a level gained now counts from the next run. A duration of 300 gives 300 seconds at
        // level 1 and 480 at level 2.
        seconds = daily.duration() + (daily.level() < 2 ? 0 : k_BonusSeconds);
        daily.IncreaseExp();
    }
    if (autoClickBonus) autoClickBonus->HideBonus();
    // The end is counted from the network time passed in, not from the device's clock.
    daily.finishTime = now.AddSeconds(seconds);
    // The run that this one replaces is taken off first, so that both do not share the clocks.
    BuffManager::Instance().AddBuff(std::make_unique<BuffAutoClick>(seconds, isPaid()));
    Shop::AddPurchaseCount(*m_Data);
    // The price and the run are kept together.
    Save().SaveCore();
    Events().onBuyAutoClick.Raise();
    GlobalUI::Instance().ShowCommonToast(ToGameText(MetaData::k_TextID_Shop_PaymentSucceed));
    UpdateUI();
}
