/*
 * Answers the HUD's buttons and keeps their "new" marks, mostly by passing a press on to the
 * popup, headquarters or shop that handles it. Presses that a lesson could be broken by are
 * checked against TutorialManager first. Marks are worked out from the save, though some events
 * set the headquarters mark directly. Two routines run without an end of their own: one polls for
 * building upgrades, the other taps while the gear button is on.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "game/ads/OfferwallManager.h"
#include "game/battle/InGameManager.h"
#include "game/city/BuildingManager.h"
#include "game/city/hq/HQManager.h"
#include "game/city/screens/InfoPopup.h"
#include "game/collections/hand/InGameKaijuCardUI.h"
#include "game/core/MetaData.h"
#include "game/core/TimeManager.h"
#include "game/hud/MainCanvasManager.h"
#include "game/hud/UIEffectManager.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "game/shop/missions/MissionManager.h"
#include "game/shop/missions/MissionUIItem.h"
#include "game/shop/screen/InGameShopPanel.h"
#include "game/shop/screen/ShopLoader.h"
#include "game/state/SaveData.h"
#include "game/tutorial/TutorialButton.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/GlobalPopup.h"
#include "game/ui/GlobalUI.h"
#include "game/ui/widgets/AnimationEventCallback.h"

namespace {
constexpr float k_AutoTapPeriod = 0.1f;
}

// Slots without a mission still get Init, with a null mission: with three slots and two played
// missions, the third receives nullptr. Missions beyond the number of slots are not shown.
void MainCanvasManager::InitMissionUI() {
    const auto played = MissionManager::PlayedMissions();
    for (size_t index = 0; index < missions.size(); ++index) {
        missions[index]->Init(index < played.size() ? played[index] : nullptr);
    }
}

void MainCanvasManager::OnClickInfoButton() {
    InGamePopupManager& popups = InGamePopupManager::Instance();
    if (!popups.infoPopup->IsRunning()) popups.OpenInfoPopup();
}

void MainCanvasManager::OnClickHeroButton() {
    InGamePopupManager::Instance().OpenHerosPopup();
}

void MainCanvasManager::OnClickMissions() {
    InGamePopupManager::Instance().OpenMissionPopup();
}

Routine MainCanvasManager::UpdateInfoNewCoro() {
    while (true) {
        UpdateInfoButtonUpgradeMark();
        co_await Seconds(k_UpdateInfoButtonUpgradeMarkPeriod);
    }
}

// The routine polls on its own clock, so it can come round while no BuildingManager exists; the
// mark then keeps its last state.
void MainCanvasManager::UpdateInfoButtonUpgradeMark() {
    if (!BuildingManager::hasInstance()) return;
    infoButtonUpgradeImage->SetEnabled(BuildingManager::Instance().FindExistUpgrade());
}

void MainCanvasManager::OnClickHQButton() {
    // A lesson under way may lead into the headquarters, but no stray press leaves it behind them: the back key could
    // not bring the player out again while it runs.
    const Ref<TutorialButton> guide = hqButton->Get<TutorialButton>();
    // While a lesson runs, the press counts just when the button carries a TutorialButton that is
    // lifted; a button without one is refused too.
    if (TutorialManager::Instance().isRunning() && !(guide && guide->isLifted())) return;
    HQManager::Instance().ShowHQ(true);
    OfferwallManager::RequestPlacement(OfferwallPlacement::Country_Enter);
}

// Before the shop lesson has begun, the headquarters' block dialogue answers instead of the shop.
// If both scroll flags are set, the one for rodad wins.
void MainCanvasManager::ShowFastShop(bool scrollToRodad, bool scrollToAutoClick) {
    if (!TutorialManager::Instance().IsRootRunningOrFinished(MetaData::k_TutorialID_Shop)) {
        HQManager::Instance().ShowBlockDialogue();
        return;
    }
    // Popups and the card deck are closed first, so that the shop does not open among them. The
    // scroll wish is left with ShopLoader before Init opens the panel.
    InGamePopupManager::Instance().CloseAll();
    kaijuCardUI->CloseCardDeck(0);
    if (scrollToRodad) {
        ShopLoader::SetScrollToRodad();
    } else if (scrollToAutoClick) {
        ShopLoader::SetScrollToAutoClick();
    }
    if (inGameShopPanel) inGameShopPanel->Init();
}

void MainCanvasManager::OnClickDefeatPackageButton() {
    HQManager::Instance().ShowShop(false);
}

void MainCanvasManager::OnCloseHQ() {
    UpdateHQButtonNewMark();
}

// The icon's colour is set by hand after the change, as UpdateHQButtonColor reads the button's new
// state.
void MainCanvasManager::SetHQLinksInteractable(bool value) {
    for (const Ref<Button>& button : {hqButton, shopButton, autoClickButton}) button->SetInteractable(value);
    UpdateHQButtonColor();
}

void MainCanvasManager::UpdateHQButtonColor() {
    hqIconImage->color = {1, 1, 1, hqButton->IsInteractable() ? 1 : hqIconBlockAlpha};
}

// Cleared achievements alone do not raise the mark: the achievement lesson must also have begun,
// so that the mark does not point at something the player has not met.
void MainCanvasManager::UpdateHQButtonNewMark() {
    SetHQButtonNewMark(Save().ExistClearedAchievements() &&
                       TutorialManager::Instance().IsRootRunningOrFinished(MetaData::k_TutorialID_Achievement));
}

void MainCanvasManager::SetHQButtonNewMark(bool value) {
    hqButtonNewImage->SetEnabled(value);
}

// The mark goes on without the checks of UpdateHQButtonNewMark, and lasts until that method works
// it out again, for instance when the headquarters closes.
void MainCanvasManager::OnAchievementClear(std::string) {
    SetHQButtonNewMark(true);
}

void MainCanvasManager::OnChangeCityPhase() {
    SetHQButtonNewMark(true);
}

// UpdateText calls this on each pass with whether there is mail, so it has to stay cheap and give
// the same result when repeated.
void MainCanvasManager::UpdateMailBox(bool value) {
    mailboxNewMark->SetActive(value);
    mailboxButton->SetEnabled(value);
    mailboxkDisabled->SetActive(!value);
}

// The button's state is refreshed at intervals, so the count is checked again here; with no mail
// nothing is paused and no popup opens.
void MainCanvasManager::OnClickMailboxButton() {
    if (Save().MailCnt() <= 0) return;
    const Ref<TimeManager> pauses = &TimeManager::Instance();
    pauses->PauseAll();
    // The mailbox outlives the scene; this lets go only once, and only of the battle that it held.
    auto isHeld = std::make_shared<bool>(true);
    GlobalUI::Instance().ShowMailboxPopup([pauses, isHeld] {
        if (std::exchange(*isHeld, false) && pauses) pauses->ResumeAll();
    });
}

void MainCanvasManager::OnClickLevelButton() {
    InGamePopupManager::Instance().OpenLevelPopup();
}

void MainCanvasManager::OfferwallRewardCallback(std::string rewardType) {
    GlobalUI::Instance().popup()->OpenOfferwallBalanceNotice(std::move(rewardType), [](int64_t amount) {
        // The reward's notice may call back when the battle's effects are gone, so the absorb
        // effect is started just if its manager exists.
        if (UIEffectManager::hasInstance()) UIEffectManager::Instance().StartRodadAbsorb({}, amount);
    });
}

void MainCanvasManager::UpdateCardNewMark() {
    SetCardNewMark(Save().ExistKaijuCardNewMarks());
}

void MainCanvasManager::OnCardGet() {
    UpdateCardNewMark();
}

void MainCanvasManager::SetCardNewMark(bool value) {
    cardNewImage->SetEnabled(value);
    cardSelectButtonNewImage->SetEnabled(value);
}

void MainCanvasManager::ShowCardGroup() {
    const bool isUnlocked = Save().IsFinishedTutorial(MetaData::k_TutorialID_Card);
    cardGroupAnimator->SetTrigger(isUnlocked ? MetaData::k_Hash_Idle : MetaData::k_Hash_Closed);
}

void MainCanvasManager::IdleCardGroup() {
    cardGroupAnimator->SetTrigger(MetaData::k_Hash_Idle);
}

void MainCanvasManager::OpenCardGroup() {
    cardGroupAnimator->SetTrigger(MetaData::k_Hash_Open);
}

// The callback runs on both paths: at once when the monster has no cut-in sprite, or else handed
// to the cut scene object. Sprite and callback are set before the object is switched on, so that
// it starts with both in place.
void MainCanvasManager::StartCardUseCutScene(const std::string& monsterID, Callback callback) {
    SpritePtr sprite = GlobalUI::Instance().GetSprite_FourStarCardEffect(monsterID + MetaData::k_CardCutInSuffix);
    if (!sprite) return callback();
    cardUseCutSceneImage->SetSprite(std::move(sprite));
    cardUseCutSceneObject->SetCallback(std::move(callback));
    cardUseCutSceneObject->SetActive(true);
}

void MainCanvasManager::SetCardDeckBlockRaycasts(bool value) {
    cardDeckCanvasGroup->blocksInput = value;
}

// Stopping first covers both cases: switching off ends the taps, and switching on twice does not
// leave two loops tapping at double speed.
void MainCanvasManager::OnButtonClickGear(bool isOn) {
    m_AutoClickCoro.Stop();
    if (isOn) m_AutoClickCoro = StartRoutine(AutoClick());
}

// It taps first and then waits 0.1 seconds, so the first unit comes at once and about ten taps
// follow each second until the routine is stopped.
Routine MainCanvasManager::AutoClick() {
    while (true) {
        InGameManager::Instance().ButtonEvent_CreateMainUnit();
        co_await Seconds(k_AutoTapPeriod);
    }
}
