/*
 * Runs the world map screen: it swaps the Earth view for the Moon view, opens one side panel at a
 * time for a targeted city or area, and keeps the counters and marks current. Opening a city's
 * panel passes through BeforeOpeningPanel, and ClearTarget brings the map back to its untargeted
 * look. Two flags record which back key events are registered, one for a target and one for the
 * Moon view, so each is set and cancelled in pairs. While the component is enabled it listens to
 * save events and refreshes on a timer; disabling it ends both.
 */
#include "game/city/worldmap/CityListPanel.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/OfferwallManager.h"
#include "game/app/ApplicationManager.h"
#include "game/city/hq/HQManager.h"
#include "game/city/hq/HQPopupManager.h"
#include "game/city/moon/AreaButtonPanel.h"
#include "game/city/moon/AreaSelectPanel.h"
#include "game/city/moon/EnterMoonStageButton.h"
#include "game/city/worldmap/CityButtonPanel.h"
#include "game/city/worldmap/CityDecoInfoPanel.h"
#include "game/city/worldmap/DispatchCityPanel.h"
#include "game/city/worldmap/PlanetMovement.h"
#include "game/city/worldmap/SelectCityPanel.h"
#include "game/collections/dungeon/MovieDungeonPopup.h"
#include "game/core/AdsType.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/platform/cloud/CloudSave.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/state/StatisticsManager.h"
#include "game/tables/GameData.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(CityListPanel)

namespace {
// Opacity does not touch the interactable flag, so the two change together; otherwise an invisible
// group would still be marked as usable.
void SetShown(Group& group, bool value) {
    group.SetOpacity(value ? 1 : 0);
    group.interactable = value;
}
}  // namespace

void CityListPanel::OnCreated() {
    moonButton->onClick.Add(this, &CityListPanel::ShowMoon);
    movieStageButton->onClick.Add(this, [] { HQPopupManager::Instance().OpenMovieDungeonPopup(); });
    dungeonPlate->onClick.Add(this, [] { HQPopupManager::Instance().OpenMovieDungeonPopup(); });
    operatorButton->onClick.Add(this, [] { HQPopupManager::Instance().OpenOperatorRoomPopup(); });
    if (FreeShop) {
        FreeShop->onClick.Add(this,
                              [] { OfferwallManager::Instance().ShowOfferwall(OfferwallPlacement::offerwall_HQ); });
    }
}

void CityListPanel::OnEnabled() {
    // The event reports only later changes, so the survivor texts are filled once by hand before
    // subscribing.
    OnSurvivorChanged();
    Events().onSurvivorChanged.Add(this, &CityListPanel::OnSurvivorChanged);
    Events().onChangeMoonstone.Add(this, &CityListPanel::OnChangeMoonstone);
    UpdateUI();
    UpdateAchievementNewMark();
    UpdateOperatorImage();
    CheckMovieDungeon();
    ShowDungeonMonsters();
    if (CloudTip) CloudTip->SetActive(IsCloudTipDue(DateTime::UtcNow()));
    // The first repeat comes after a full interval, which is why UpdateUI is also called directly
    // above. OnDisabled cancels the repetition by this name, so the two strings must match.
    CallRepeating(k_UpdateUI_Interval, k_UpdateUI_Interval, {this, &CityListPanel::UpdateUI}, "UpdateUI");
}

// Runs as the map is enabled; a return at any check leaves the lesson for the next time that
// happens.
void CityListPanel::CheckMovieDungeon() {
    if (!TutorialManager::hasInstance() || TutorialManager::Instance().isRunning() || isCityPanelShown()) return;
    // A time-travel reward still to be shown comes first; the lesson waits for the next look at the map.
    if (Save().timeTravelRewardTimeShard != 0) return;
    const auto lesson = GameData::Instance().tutorials.GetOrDefault(MetaData::k_TutorialID_Tutorial_MovieDungeon);
    if (!lesson) return;
    // The same number serves twice: as the stage Tokyo must have reached, and as the value passed
    // to Trigger at the end.
    const int openingStage = static_cast<int>(lesson->triggerValue.ToDouble());
    const auto tokyo = Save().GetCity(MetaData::k_CityID_Tokyo);
    // Either condition is enough. With an opening stage of 10, a player at stage 3 passes after
    // one time travel, and a player who never travelled passes once Tokyo is at stage 10.
    const bool isFarEnough = StatisticsManager::Instance().GetStatistics(MetaData::k_Statistics_TimeTravel) > 0 ||
                             (tokyo && tokyo->stage >= openingStage);
    if (!isFarEnough || Dungeon::FindOpenedDungeonList(DateTime::UtcNow()).empty()) return;
    // A trip in time sets every city back to its first stage, and the lesson waits until today's dungeon can be
    // entered again rather than point at a locked door.
    const auto today = GameData::Instance().dungeons.at(MovieDungeonPopup::SelectOpenedFirstDungeon());
    if (!MovieDungeonPopup::IsStageReached(*today)) return;
    TutorialManager::Instance().Trigger(MetaData::k_TutorialTriggerType_OpenMovieDungeon, openingStage);
}

void CityListPanel::ShowDungeonMonsters() {
    const auto dungeon = GameData::Instance().dungeons.at(MovieDungeonPopup::SelectOpenedFirstDungeon());
    dungeonTitle->SetTextId(dungeon->nameTextID);
    MovieDungeonPopup::ShowCast(*dungeon, {monster1Image, monster2Image, monster3Image});
}

void CityListPanel::UpdateOperatorImage() {
    operatorImage->SetSprite(GlobalUI::Instance().GetSprite(Save().currentCostumeID()));
}

// A hint that was never tapped away is due at once. After that it needs the table's interval, and
// without that constant it stays hidden. The comparison is strict: with an interval of 600 the
// hint is still hidden at exactly 600 seconds.
bool CityListPanel::IsCloudTipDue(DateTime utcNow) {
    const std::optional<DateTime> hiddenAt = Save().GetUseTimeOption(MetaData::k_PlayerTimeOptions_CloudTiptime);
    if (!hiddenAt) return true;
    const auto& constants = GameData::Instance().constants;
    const auto interval = constants.find(MetaData::k_ConstantID_CloudTooltipInterval);
    if (interval == constants.end()) return false;
    const bool isIgnored = CloudSave::hasInstance() && CloudSave::Instance().isIgnoreCloudTooltipTime;
    // The flag shortens the wait to 5 seconds, but the constant must still exist, as its lookup
    // has already returned otherwise.
    return (utcNow - *hiddenAt).totalSeconds() > (isIgnored ? 5 : interval->second);
}

// Stores the moment of the tap, which IsCloudTipDue later measures from. The hint is looked at
// again only in OnEnabled, so it does not reappear while the map stays open.
void CityListPanel::HideCloudTip() {
    if (!CloudTip) return;
    CloudTip->SetActive(false);
    Save().AddUseTimeOption(MetaData::k_PlayerTimeOptions_CloudTiptime, DateTime::UtcNow());
    Save().SaveUseTimeOptions();
}

// Releases whatever would call into a disabled map. Stopping the routines can cut a settler count
// short, leaving a halfway number in the text; WriteCounters puts the saved one back when ShowMoon
// next runs.
void CityListPanel::OnDisabled() {
    Events().onSurvivorChanged.Remove(this, &CityListPanel::OnSurvivorChanged);
    Events().onChangeMoonstone.Remove(this, &CityListPanel::OnChangeMoonstone);
    CancelCalls("UpdateUI");
    StopAllRoutines();
    SetBackKey(false);
    SetMoonBackKey(false);
}

// Locked only while both hold: finishing the tutorial opens the Moon even with no citizens, and a
// single citizen opens it before the tutorial is finished.
bool CityListPanel::isMoonLocked() const {
    return !Save().IsFinishedTutorial(MetaData::k_TutorialID_Survivor) && Save().totalCitizen() <= 0;
}

void CityListPanel::UpdateUI() {
    moonButtonDisableObject->SetActive(isMoonLocked());
    moonRewardMarkObject->SetActive(Save().FindExistReceiveRewardAreas());
}

void CityListPanel::OnSurvivorChanged() {
    const std::string total = Format("{0:N0}", Save().totalCitizen());
    moonButtonSurvivorText->SetText(total);
    survivorText->SetText(" / " + total);
}

bool CityListPanel::isCityPanelShown() const {
    return selectCityPanel->IsActive() || dispatchCityPanel->IsActive();
}

// Shared first half of opening either city panel. Both panels are closed first, so going straight
// from one city to another, without ClearTarget between, cannot leave the old panel beside the new
// one.
void CityListPanel::BeforeOpeningPanel(const std::string& cityID) {
    CloseCityPanels();
    cityButtonPanel->ShowCityButtons(false);
    // The Moon can be targeted as a city too, but it has no pin for the coordinates to stand
    // beside.
    if (GameData::Instance().cities.at(cityID)->showOnEarth) {
        cityDecoInfoPanel->Init(cityID);
        cityDecoInfoPanel->Show(true);
    }
    ShowDeco(false);
    SetBackKey(true);
}

void CityListPanel::OpenSelectCityPanel(std::string cityID) {
    // Must come before the move in the next line, which may leave the string empty.
    BeforeOpeningPanel(cityID);
    selectCityPanel->Init(std::move(cityID));
}

void CityListPanel::OpenDispatchCityPanel(std::string cityID) {
    BeforeOpeningPanel(cityID);
    dispatchCityPanel->Init(std::move(cityID));
}

// Lets go of targets in both views, whichever is shown, and is also the action of the target's
// back key. Calling it with nothing targeted is allowed.
void CityListPanel::ClearTarget() {
    CloseCityPanels();
    earthMovement->ClearTarget();
    cityButtonPanel->ShowCityButtons(false);
    cityDecoInfoPanel->Show(false);
    enterMoonStageButton->ClearTarget();
    ShowDeco(true);
    CloseAreaPanels();
    moonMovement->ClearTarget();
    // The Earth's buttons stay away on the Moon, where the colony's cards would stand over them.
    ShowPanelButtons(!isMoonShown());
    SetBackKey(false);
}

void CityListPanel::OpenAreaSelectPanel(std::string areaID) {
    CloseAreaPanels();
    areaSelectPanel->Init(std::move(areaID));
    // Area panels share the target's back key with the city panels, so going back runs
    // ClearTarget, which closes them as well.
    SetBackKey(true);
}

void CityListPanel::CloseAreaPanels() {
    areaSelectPanel->SetActive(false);
}

void CityListPanel::CloseCityPanels() {
    selectCityPanel->SetActive(false);
    dispatchCityPanel->SetActive(false);
}

void CityListPanel::ShowPanelButtons(bool value) {
    SetShown(*panelButtonCanvasGroup, value);
}

void CityListPanel::ShowDeco(bool value) {
    // Only the opacity changes here. ShowMoonButtons switches the same group's object on and off,
    // so the deco shows on the Earth only if both allow it.
    decoCanvasGroup->SetOpacity(value ? 1 : 0);
}

void CityListPanel::SetClosedCityListUI() {
    HQManager::Instance().HideTopAndBottomUI();
    cityListUpperScreenSideButtonsAnimator->SetTrigger(MetaData::k_Hash_Closed);
}

void CityListPanel::SetOpenCityListUI() {
    HQManager::Instance().OpenTopAndBottomUI();
    cityListUpperScreenSideButtonsAnimator->SetTrigger(MetaData::k_Hash_Open);
}

// Takes back the view changes of ShowMoon. The counters need no undoing, as ShowMoon writes them
// afresh on each entry.
void CityListPanel::ShowEarth() {
    earthObject->SetActive(true);
    moonObject->SetActive(false);
    cityListUpperScreenSideButtonsAnimator->SetTrigger(MetaData::k_Hash_Idle);
    ShowMoonButtons(false);
    HQManager::Instance().SetAnalogTV(false);
    HQManager::Instance().SetGlitch(false);
    SetMoonBackKey(false);
}

void CityListPanel::ShowMoon() {
    if (isMoonLocked()) {
        HQPopupManager::Instance().OpenDisableMoonButtonPopup(
            GameData::Instance().GetText(MetaData::k_TextID_HQ_DisableMoonButtonPopupDescription));
        return;
    }
    HQManager::Instance().ShowWorldMap();
    Events().onRequestAD.Raise(AdsType::ReducedMillingColony);
    // The order of these four calls matters. Missing settlers are added first, so that
    // WriteCounters shows the corrected count; waiting survivors are then counted up from there,
    // and finished runs are collected last.
    ValidateSurvivorCount();
    WriteCounters();
    ChangeSurvivorToSettler();
    ReceiveAllAreaRewards();
    earthObject->SetActive(false);
    moonObject->SetActive(true);
    cityListUpperScreenSideButtonsAnimator->SetTrigger(MetaData::k_Hash_Closed);
    ShowMoonButtons(true);
    HQManager::Instance().SetAnalogTV(true);
    HQManager::Instance().SetGlitch(true);
    SetMoonBackKey(true);
    OfferwallManager::RequestPlacement(OfferwallPlacement::Moon_Enter);
}

void CityListPanel::SelectMoonStage() {
    ShowMoon();
    // ShowMoon returns early with a popup while the Moon is locked, so the view is checked before
    // the stage button is pressed.
    if (isMoonShown()) enterMoonStageButton->OnClick();
}

void CityListPanel::ShowMoonButtons(bool value) {
    SetShown(*moonSideButtonsCanvasGroup, value);
    // The Earth's pieces take the opposite value, so city buttons and area buttons are not
    // switched on together.
    cityButtonPanel->SetActive(!value);
    decoCanvasGroup->SetActive(!value);
    areaButtonPanel->SetActive(value);
    enterMoonStageButton->SetActive(value);
    HQManager::Instance().ShowMoonTab(value);
}

// The exchange stores the new value and compares it with the old one, so repeated calls with the
// same value register or cancel nothing twice. This lets ShowEarth and OnDisabled pass false
// without knowing whether the key was set.
void CityListPanel::SetMoonBackKey(bool value) {
    // The back key leads from the Moon to the Earth.
    if (std::exchange(m_IsMoonBackKeySet, value) == value || !ApplicationManager::hasInstance()) return;
    // Cancelling uses a callback built anew, not a stored one, so both branches must name the same
    // object and method.
    const Callback earth{this, &CityListPanel::ShowEarth};
    if (value) {
        ApplicationManager::Instance().SetBackKeyEvent(earth);
    } else {
        ApplicationManager::Instance().CancelBackKeyEvent(earth);
    }
}

void CityListPanel::OnClickAchievementButton() {
    HQPopupManager::Instance().OpenAchievementPopup();
}

void CityListPanel::UpdateAchievementNewMark() {
    if (!achievementButton || !TutorialManager::hasInstance()) return;
    const bool isOpen = TutorialManager::Instance().IsRootRunningOrFinished(MetaData::k_TutorialID_Achievement);
    achievementButton->SetInteractable(isOpen);
    // The mark also needs the lesson to have begun, so a cleared achievement does not mark a
    // button that cannot be pressed yet.
    if (achievementNewImage) achievementNewImage->SetActive(isOpen && Save().ExistClearedAchievements());
}

// A running tutorial blocks only setting the key. Releasing still works, so a key set before the
// tutorial began can be given up during it.
void CityListPanel::SetBackKey(bool value) {
    // A targeted city is let go by the back key.
    if (value && TutorialManager::Instance().isRunning()) return;
    // Comes after the tutorial check on purpose: were the flag raised first, it would claim a key
    // that was not registered, and the next request would be skipped.
    if (std::exchange(m_IsBackKeySet, value) == value || !ApplicationManager::hasInstance()) return;
    const Callback clear{this, &CityListPanel::ClearTarget};
    if (value) {
        ApplicationManager::Instance().SetBackKeyEvent(clear);
    } else {
        ApplicationManager::Instance().CancelBackKeyEvent(clear);
    }
}
