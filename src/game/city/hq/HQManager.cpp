/*
 * Shows and hides the headquarters over the battle and switches between its world map, Moon view
 * and tab pages. ShowHQ is the one switch: it resets the view, then lets Freeze or Unfreeze handle
 * the pause, frame rate, input and back keys. While the HQ shows, UpdateUI refreshes the shop and
 * mail marks and OnLateFrame retries the back key. Toggle events lead to OnTabChanged, which works
 * out the lit tab and the visible page from the toggle group. Two flags remember which back-key
 * handlers are set, so that neither is set twice.
 */
#include "game/city/hq/HQManager.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/AnalogTvEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/app/ApplicationManager.h"
#include "game/battle/InGameManager.h"
#include "game/city/hq/HQTopPanel.h"
#include "game/city/hq/HQUIEffectManager.h"
#include "game/city/worldmap/CityButtonPanel.h"
#include "game/city/worldmap/CityListPanel.h"
#include "game/collections/codex/HQCollectionDetailPanel.h"
#include "game/collections/codex/HQCollectionPanel.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/TimeManager.h"
#include "game/hq/OptionPanel.h"
#include "game/hud/MainCanvasManager.h"
#include "game/shop/screen/ShopLoader.h"
#include "game/stage_events/camera/CameraManager.h"
#include "game/state/SaveData.h"
#include "game/tutorial/DialogueManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/BasePopup.h"
#include "game/ui/GlobalPopup.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(HQManager)

namespace {
constexpr int k_ShownFrameRate = 30;
// Unfreeze sets this fixed rate; the rate in force before the HQ opened is not remembered.
constexpr int k_HiddenFrameRate = 60;
constexpr float k_EnterMoonGlitchSeconds = 0.2f;
}  // namespace

void HQManager::OnCreated() {
    // The save may not be loaded yet at creation; the mailbox then shows as empty until UpdateUI
    // reads the real count.
    UpdateMailBox(Save().isLoaded() && Save().MailCnt() > 0);
    m_AnalogTV = hqScreenCamera->Get<AnalogTvEffect>();
    shopDeactiveButton->onClick.Add(this, &HQManager::ShowBlockDialogue);
    worldTab->onClick.Add(this, &HQManager::ShowWorldMap);
    if (mailboxButton) mailboxButton->onClick.Add(this, [] { GlobalUI::Instance().ShowMailboxPopup(); });
    if (moonTab) moonTab->onClick.Add(this, [this] { cityListPanel->ShowMoon(); });
    for (const Ref<Toggle>& tab : toggleGroup->Object().GetAllInChildren<Toggle>(Search::All))
        tab->onValueChanged.Add(this, [this](bool) { OnTabChanged(); });
    // Hidden directly, because ShowHQ(false) would run Unfreeze and resume a pause that was never
    // taken.
    hq->SetActive(false);
}

bool HQManager::isShopUnlocked() {
    return TutorialManager::Instance().IsRootRunningOrFinished(MetaData::k_TutorialID_Shop);
}

void HQManager::ShowHQ(bool value) {
    // A repeated call has to stop here: PauseAll and ResumeAll must stay paired, and onOpen and
    // onClose are raised once for each change.
    if (hq->IsActive() == value) return;
    // Comes first, since OnTabChanged, UpdateOptionPanel and SelectCity, reached further down, ask
    // whether hq is active.
    hq->SetActive(value);
    cityListPanel->ShowEarth();
    toggleGroup->SetAllOff();
    optionPanel->OnDeactive();
    if (collectionDetailPanel->IsActive()) collectionDetailPanel->OnClose();
    collectionpanel->UpdateNewMark();
    UpdateShopTab();
    if (value) {
        Freeze();
    } else {
        Unfreeze();
    }
    mainCamera->SetEnabled(!value);
    for (const Ref<Canvas>& canvas : mainUICamera) canvas->SetEnabled(!value);
    if (CameraManager::hasInstance()) CameraManager::Instance().SetEnabled(!value);
    MainCanvasManager::Instance().SetBlocksRaycasts(!value);
    // A city chosen while the HQ was hidden is selected now. Freeze still needs it for turning the
    // globe, so it is emptied only here, and before the call, so that it is not selected again at
    // the next opening.
    if (!m_SelectedCityID.empty()) SelectCity(std::exchange(m_SelectedCityID, {}));
}

void HQManager::Freeze() {
    Time::SetTargetFrameRate(k_ShownFrameRate);
    // The name lets Unfreeze cancel this poll alone.
    CallRepeating(0, k_UpdateUI_Interval, {this, &HQManager::UpdateUI}, "UpdateUI");
    cityListPanel->cityButtonPanel->UpdateUI();
    // The globe opens on the city that the player is in, or on the one that the HQ was opened to select.
    cityListPanel->cityButtonPanel->Face(m_SelectedCityID.empty() ? Save().currentCityID() : m_SelectedCityID);
    HQUIEffectManager::Instance().DeactiveAll();
    topPanel->ResetDisplayCoinAndRodad();
    TimeManager::Instance().PauseAll();
    onOpen.Raise();
    Input::SetDetectsUi(false);
    Input::SetPicksWorld(false);
    SetBackKeys();
}

void HQManager::SetBackKeys() {
    // A lesson leads out of the headquarters by its own way: the back key may not cut it short. Once it is over, and
    // nothing that it opened is left on top, the key leads out again.
    if (m_IsCloseBackKeySet || TutorialManager::Instance().isRunning() || BasePopup::IsAnyShown()) return;
    m_IsCloseBackKeySet = true;
    ApplicationManager::Instance().SetBackKeyEvent({this, &HQManager::Close});
    // OnTabChanged sets no back key for a tab opened during a lesson. Once the lesson is over,
    // this call makes up for it: the tab is on, the flag is still false, and the handler is set.
    OnTabChanged();
}

void HQManager::Unfreeze() {
    cityListPanel->ClearTarget();
    ApplicationManager::Instance().CancelBackKeyEvent({this, &HQManager::Close});
    ApplicationManager::Instance().CancelBackKeyEvent({this, &HQManager::ShowWorldMap});
    // Both flags are cleared by hand, because OnTabChanged leaves its back-key part alone while hq
    // is inactive. Left true, they would keep the handlers from being set at the next opening.
    m_IsTabBackKeySet = false;
    m_IsCloseBackKeySet = false;
    Time::SetTargetFrameRate(k_HiddenFrameRate);
    CancelCalls("UpdateUI");
    MainCanvasManager::Instance().ResetDisplayCoinAndRodad();
    TimeManager::Instance().ResumeAll();
    onClose.Raise();
    Input::SetDetectsUi(true);
    Input::SetPicksWorld(true);
    InGameManager::Instance().ReceiveAbsentIncome();
    // A defeat screen that is up under the HQ gets its ad request when the HQ closes.
    if (MainCanvasManager::Instance().defeatUI->IsActive()) {
        Events().onRequestAD.Raise(AdsType::DefenseFailureReward);
    }
}

void HQManager::SelectCity(std::string cityID) {
    if (hq->IsActive() && cityID == MetaData::k_CityID_Moon) {
        // The Moon has no pin on the Earth: its way in is the Moon view's stage button.
        cityListPanel->SelectMoonStage();
    } else if (hq->IsActive()) {
        cityListPanel->cityButtonPanel->OnSelect(cityID);
    } else {
        // Kept until ShowHQ opens the HQ; a later call before that replaces the city.
        m_SelectedCityID = std::move(cityID);
    }
}

void HQManager::ShowCollectionDetail(const std::string& monsterID) {
    collectionDetailPanel->SetActive(true);
    collectionDetailPanel->Init(monsterID);
    collectionpanel->UpdateNewMark();
}

void HQManager::ShowShop(bool scrollToRodad) {
    if (!isShopUnlocked()) return ShowBlockDialogue();
    if (scrollToRodad) ShopLoader::SetScrollToRodad();
    ShowHQ(true);
    // Has to follow ShowHQ, which turns every tab off when it opens the HQ.
    shopToggle->SetOn(true);
}

void HQManager::ShowBlockDialogue() {
    DialogueManager& dialogues = DialogueManager::Instance();
    dialogues.AddDialogueWithID(dialogues.dialogueID_HQButtonBlock);
}

void HQManager::UpdateShopTab() {
    const bool isUnlocked = isShopUnlocked();
    // While the shop is locked its toggle takes no input, and the button shown with it answers a
    // tap with ShowBlockDialogue.
    shopToggle->SetInteractable(isUnlocked);
    shopDeactiveButton->SetActive(!isUnlocked);
}

void HQManager::UpdateUI() {
    // The moment of expiry already counts as ready: a time of 12:00 passes at 12:00 sharp.
    const bool isSupplyReady = Save().GetExpireTime(MetaData::k_Shop_ProductID_CardPack_Supply) <= DateTime::UtcNow();
    shopNewMark->SetEnabled(isSupplyReady && isShopUnlocked());
    UpdateMailBox(Save().MailCnt() > 0);
}

void HQManager::UpdateMailBox(bool value) {
    // These parts are optional in the scene, so each is tested before use.
    if (mailboxNewMark) mailboxNewMark->SetActive(value);
    if (mailboxButton) mailboxButton->SetEnabled(value);
    if (mailboxkDisabled) mailboxkDisabled->SetActive(!value);
}

void HQManager::OfferwallRewardCallback(std::string rewardType) {
    GlobalUI::Instance().popup()->OpenOfferwallBalanceNotice(std::move(rewardType), [](int64_t amount) {
        // The amount arrives through a callback, when the effect manager may not exist, so it is
        // looked up only then.
        if (HQUIEffectManager::hasInstance()) HQUIEffectManager::Instance().StartRodadAbsorb({}, amount);
    });
}

void HQManager::HideTopAndBottomUI() {
    topPanelAnimator->SetTrigger(MetaData::k_Hash_Closed);
    tabPanelAnimator->SetTrigger(MetaData::k_Hash_Closed);
}

void HQManager::OpenTopAndBottomUI() {
    topPanelAnimator->SetTrigger(MetaData::k_Hash_Open);
    tabPanelAnimator->SetTrigger(MetaData::k_Hash_Open);
}

void HQManager::SetAnalogTV(bool value) {
    if (m_AnalogTV) m_AnalogTV->SetEnabled(value);
}

void HQManager::SetGlitch(bool value) {
    if (value) {
        glitch->StartGlitch(glitchMoon, 0);
    } else {
        glitch->StopGlitch();
    }
}

void HQManager::ActivateEnterMoonGlitch() {
    glitch->StartGlitch(glitchEnterMoonStage, k_EnterMoonGlitchSeconds);
}

void HQManager::OnTabChanged() {
    // The world map and the Moon view count as shown when no toggle is on. With the shop on, both
    // their tabs go dark, the city list hides and the dimmer shows; with all off, the Moon's state
    // decides which of the two lights up.
    const bool anyOn = toggleGroup->AnyOn();
    worldTabOn->SetActive(!anyOn && !cityListPanel->isMoonShown());
    // A page opened over the Moon covers it, so the Moon's tab is no longer the one shown.
    if (moonTabOn) moonTabOn->SetActive(!anyOn && cityListPanel->isMoonShown());
    cityListPanel->SetActive(!anyOn);
    pageDim->SetActive(anyOn);
    UpdateOptionPanel();
    // A tab on screen is left by the back key, for the world map.
    if (anyOn == m_IsTabBackKeySet || !hq->IsActive() || (anyOn && TutorialManager::Instance().isRunning())) return;
    // Reached only when the handler has to change. Going from one tab straight to another leaves
    // anyOn and the flag both true, so the handler stays. Turning the tabs off gets here even
    // during a lesson, so that a handler set earlier can still be cancelled.
    m_IsTabBackKeySet = anyOn;
    const Callback backToMap{this, &HQManager::ShowWorldMap};
    if (anyOn) {
        ApplicationManager::Instance().SetBackKeyEvent(backToMap);
    } else {
        ApplicationManager::Instance().CancelBackKeyEvent(backToMap);
    }
}

void HQManager::UpdateOptionPanel() {
    // The settings panel is shown and hidden through its own calls, which take its back-key handler along.
    if (optionsToggle->IsOn() && hq->IsActive()) {
        optionPanel->Show();
    } else if (optionPanel->IsActive()) {
        optionPanel->OnDeactive();
    }
}

void HQManager::OnLateFrame() {
    // Tried every frame because Freeze may find a lesson running or a popup open. Once the flag is
    // set, the call returns at once.
    if (hq->IsActive()) SetBackKeys();
    // The back key closes the settings panel by itself; the world map comes back with it.
    if (optionsToggle->IsOn() && !optionPanel->IsActive()) ShowWorldMap();
}

void HQManager::ShowWorldMap() {
    toggleGroup->SetAllOff();
    // From a page opened over the Moon, turning the tabs off would only uncover the Moon, so the
    // view is switched as well.
    if (cityListPanel->isMoonShown()) cityListPanel->ShowEarth();
}

void HQManager::ShowMoonTab(bool value) {
    // Lights the same two tabs as OnTabChanged, but takes the Moon's state from the argument
    // instead of asking cityListPanel. While a page is open both stay dark, whatever the value.
    worldTabOn->SetActive(!value && !toggleGroup->AnyOn());
    if (moonTabOn) moonTabOn->SetActive(value && !toggleGroup->AnyOn());
}
