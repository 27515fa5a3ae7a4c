/*
 * Runs the login wheel as a small state machine: Idle, Spinning, Stop, Reward, Stamp, StampReward
 * and Done, with ChangeState calling the entry handler of each. The prizes are drawn, given and
 * saved as the spin begins; the later pages only reveal them. m_UnannouncedRodad holds the
 * currency already granted but not yet shown on the counter, and closing the popup hands over what
 * remains. A finished ad leads back to Spinning for one extra spin.
 */
#include "game/shop/login/LoginBonusPopup.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/particles/Particles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsController.h"
#include "game/battle/InGameManager.h"
#include "game/core/EventManager.h"
#include "game/core/StringUtils.h"
#include "game/hud/MainCanvasManager.h"
#include "game/shop/login/LoginBonusPopupStampGridItem.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tables/SpriteDictionary.h"
#include "game/ui/GlobalUI.h"
#include "game/ui/widgets/AnimEventOnCompleteCallback.h"

DEFINE_COMPONENT(LoginBonusPopup)

namespace {
// Only currency moves the counter, so a prize of another type counts as 0.
int RodadIn(std::string_view rewardType, int amount) {
    return rewardType == "Rodad" ? amount : 0;
}

AdsController& Ads() {
    return *InGameManager::Instance().adsController;
}
}  // namespace

void LoginBonusPopup::OnCreated() {
    PausingPopup::OnCreated();
    spinButton->onClick.Add(this, &LoginBonusPopup::OnClickSpin);
    rewardOkButton->onClick.Add(this, &LoginBonusPopup::OnClickRewardOk);
    rewardAdButton->onClick.Add(this, &LoginBonusPopup::OnClickRewardAd);
    stampOkButton->onClick.Add(this, &LoginBonusPopup::OnClickStampOk);
    stampRewardOkButton->onClick.Add(this, [this] { ChangeState("Done"); });
    wheelAnimator->Get<AnimEventOnCompleteCallback>()->SetCompleteAction({this, &LoginBonusPopup::OnSpinComplete});
    onEnterState = {
        {"Idle", {this, &LoginBonusPopup::EnterIdle}},   {"Spinning", {this, &LoginBonusPopup::EnterSpinning}},
        {"Stop", {this, &LoginBonusPopup::EnterStop}},   {"Reward", {this, &LoginBonusPopup::EnterReward}},
        {"Stamp", {this, &LoginBonusPopup::EnterStamp}}, {"StampReward", {this, &LoginBonusPopup::EnterStampReward}},
        {"Done", {this, &LoginBonusPopup::CancelEvent}}};
}

void LoginBonusPopup::Init(const PopupInfo& popupInfo) {
    PausingPopup::Init(popupInfo);
    m_Stamp.reset();
    m_IsExtraSpin = false;
    rewardAdButton->SetActive(true);
    DrawSlots();
    ChangeState("Idle");
    Events().onRequestAD.Raise(AdsType::LoginBonus);
}

// Stopping the routines keeps AwaitRest from opening the reward page after the popup has closed.
// The counter then catches up with the prizes whose pages were skipped.
void LoginBonusPopup::CancelEvent() {
    StopAllRoutines();
    MoveCounter(m_UnannouncedRodad);
    PausingPopup::CancelEvent();
}

// The state is stored before its handler runs, because a handler may change it again, as
// EnterStamp does when there is no stamp. A name absent from onEnterState makes at() throw.
void LoginBonusPopup::ChangeState(std::string_view state) {
    m_State = state;
    onEnterState.at(m_State)();
}

void LoginBonusPopup::DrawSlots() {
    for (size_t slot = 0; slot < slotImages.size(); ++slot) {
        const auto& rows = GameData::Instance().loginBonusList;
        // Slots are matched by the row's order, not by its place in the list. A slot with no row
        // keeps its present look.
        const auto row = std::ranges::find(rows, static_cast<int>(slot), [](const auto& each) { return each->order; });
        if (row != rows.end())
            ShowPrize(*slotImages[slot], *slotTexts.at(slot), (*row)->rewardType, (*row)->rewardValue);
    }
}

void LoginBonusPopup::ShowPage(const Ref<SceneObject>& page) {
    for (const auto& each : {wheelPage, rewardPage, stampPage, stampRewardPage}) each->SetActive(each == page);
}

void LoginBonusPopup::ShowPrize(Image& image, Text& text, std::string_view rewardType, int amount) const {
    image.SetSprite(prizeSprites->GetSprite(rewardType));
    text.SetText(Format("x{0:N0}", amount));
}

void LoginBonusPopup::MoveCounter(int rodad) {
    if (rodad <= 0) return;
    // With a wheel prize of 30 and a stamp of 20, the sum starts at 50, falls to 20 on the reward
    // page and to 0 on the stamp page. Closing on the reward page moves the last 20 at once.
    m_UnannouncedRodad -= rodad;
    MainCanvasManager::Instance().OnRodadAbsorbFinished(rodad);
}

void LoginBonusPopup::EnterIdle() {
    ShowPage(wheelPage);
    spinLook.ApplyTo(*spinButton);
    spinButtonText->SetTextId("LoginBonus_Spin");
    spinButton->SetInteractable(true);
}

void LoginBonusPopup::EnterSpinning() {
    ShowPage(wheelPage);
    // Granting comes first since the board's rotation below depends on the drawn bonus. Whether
    // the player stops the wheel or lets it run does not alter the prize.
    GrantPrizes();
    innerBoard->SetLocalRotation(static_cast<float>(bonus.order) * k_DegreesPerSlot);
    wheelAnimator->SetTrigger(MetaData::k_Hash_Start);
    stopLook.ApplyTo(*spinButton);
    spinButtonText->SetTextId("LoginBonus_Stop");
    spinButton->SetInteractable(true);
}

void LoginBonusPopup::GrantPrizes() {
    bonus = LoginBonusSave::GetRandomLoginBonus();
    LoginBonusSave::GiveLoginBonusReward(bonus);
    m_UnannouncedRodad += RodadIn(bonus.rewardType, bonus.rewardValue);

    const std::optional<DateTime> now = InGameManager::startTime;
    // Without a start time no stamp is taken, but the wheel prize stands. When TakeStamp returns
    // null, m_Stamp keeps its value, so a stamp from the first spin is still shown after the extra
    // one.
    if (const LoginStampData* stamp = now ? Save().loginBonus().TakeStamp(*now) : nullptr) {
        m_Stamp = *stamp;
        LoginBonusSave::GiveLoginStampReward(*stamp);
        m_UnannouncedRodad += RodadIn(stamp->rewardType, stamp->rewardValue);
    }
    // Both saves follow both grants, so the stamp taken and the rewards given are written together
    // before any page reveals them.
    Save().SaveLoginBonus();
    Save().SaveCore();
}

void LoginBonusPopup::EnterStop() {
    spinButton->SetInteractable(false);
    wheelAnimator->SetTrigger(MetaData::k_Hash_Stop);
    stopEffect->Clear();
    stopEffect->Play();
    onStop.Raise();
    StartRoutine(AwaitRest());
}

Routine LoginBonusPopup::AwaitRest() {
    co_await Seconds(stopDelay);
    ChangeState("Reward");
}

void LoginBonusPopup::EnterReward() {
    ShowPage(rewardPage);
    // The extra spin may well land where the first did; the page must still read as a new prize.
    rewardHeadingText->SetTextId(m_IsExtraSpin ? "LoginBonus_ExtraPrize" : "LoginBonus_WheelPrize");
    ShowPrize(*rewardImage, *rewardText, bonus.rewardType, bonus.rewardValue);
    MoveCounter(RodadIn(bonus.rewardType, bonus.rewardValue));
}

void LoginBonusPopup::EnterStamp() {
    if (!m_Stamp) return ChangeState("Done");
    ShowPage(stampPage);
    // Days count from 1 and the items from 0: day 3 passes 2 to each item.
    for (int index = 0; const auto& item : stampItems) item->Init(index++, m_Stamp->day - 1);
    MoveCounter(RodadIn(m_Stamp->rewardType, m_Stamp->rewardValue));
}

// The counter is left alone here, as EnterStamp has already moved it by the stamp's currency.
void LoginBonusPopup::EnterStampReward() {
    ShowPage(stampRewardPage);
    ShowPrize(*stampRewardImage, *stampRewardText, m_Stamp->rewardType, m_Stamp->rewardValue);
}

void LoginBonusPopup::OnClickSpin() {
    if (m_State == "Idle") return ChangeState("Spinning");
    // The same button stops the wheel once it turns.
    OnSpinComplete();
}

void LoginBonusPopup::OnSpinComplete() {
    // Both the stop button and the animation's end arrive here; the first one leaves Spinning, so
    // the other has no effect.
    if (m_State == "Spinning") ChangeState("Stop");
}

void LoginBonusPopup::OnClickRewardOk() {
    // While an ad is showing, the page must stay on Reward, where the ad's result is expected.
    if (!Ads().isShow()) ChangeState("Stamp");
}

void LoginBonusPopup::OnClickRewardAd() {
    if (Ads().isShow()) return;
    Ads().Show(AdsType::LoginBonus, {this, &LoginBonusPopup::OnAdResult},
               {{AdViewLog::Reward::CategoryEtc, "LoginBonus"}});
}

void LoginBonusPopup::OnAdResult(AdsResult result) {
    // An ad that did not finish leaves the button in place, so it can be tried again.
    if (result != AdsResult::Finished) return GlobalUI::Instance().ShowCommonToast(ToGameText("Error"));
    // Hidden after one finished ad, which limits each opening to one extra spin; Init brings it
    // back.
    rewardAdButton->SetActive(false);
    m_IsExtraSpin = true;
    if (IsActive()) return ChangeState("Spinning");
    // The popup was closed behind the ad; the spin is owed all the same.
    GrantPrizes();
    // CancelEvent emptied the sum on closing, so this moves just what the owed spin has granted.
    MoveCounter(m_UnannouncedRodad);
}

void LoginBonusPopup::OnClickStampOk() {
    // A stamp without a reward type has no prize page to show and goes straight to Done.
    ChangeState(m_Stamp->rewardType.empty() ? "Done" : "StampReward");
}
