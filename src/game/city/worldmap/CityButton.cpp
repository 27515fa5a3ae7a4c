/*
 * Drives one city's pin on the globe from its save record and its table row. Init binds the city,
 * and UpdateUI then fetches the record anew and picks one look for it: locked, ready for dispatch,
 * open or under attack. The event city takes a path of its own, decided by the special stage
 * instead of a phase. A tap goes to the world map, which opens a panel, and then turns the globe
 * to the pin's marker. Between updates, Blink works from the record that the last UpdateUI kept.
 */
#include "game/city/worldmap/CityButton.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/city/hq/HQManager.h"
#include "game/city/worldmap/CityListPanel.h"
#include "game/city/worldmap/PlanetMovement.h"
#include "game/city/worldmap/SelectCityPanel.h"
#include "game/core/MetaData.h"
#include "game/core/TextFormat.h"
#include "game/platform/TimeUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(CityButton)

namespace {
CityListPanel& WorldMap() {
    return *HQManager::Instance().cityListPanel;
}

const CityData* RowOf(std::string_view cityID) {
    const auto& cities = GameData::Instance().cities;
    const auto found = cities.find(cityID);
    return found == cities.end() ? nullptr : found->second.get();
}

/// Schedules the next event once the last one has passed or was cleared.
void TryOpenEvent() {
    SpecialStageSave& stage = Save().specialStage();
    if (!stage.IsOpenedClient()) stage.TryOpenNext();
}
}  // namespace

void CityButton::Init(std::string cityID, Ref<PlanetMovement> planetMovement) {
    m_CityID = std::move(cityID);
    // A second Init must not add the handler again, or one tap would run OnClick twice.
    if (!m_Button) {
        m_Button = Get<Button>();
        m_Button->onClick.Add(this, &CityButton::OnClick);
    }
    m_PlanetMovement = std::move(planetMovement);
    if (const CityData* row = RowOf(m_CityID)) {
        cityNameText->SetText(GameData::Instance().GetText(row->nameTextID));
        // Without a sprite for the country code the flag keeps the image it has.
        if (SpritePtr flag = GlobalUI::Instance().GetSprite(row->countryCode)) flagImage->SetSprite(std::move(flag));
        if (plate) plate->SetPivot(row->showInfoLeft ? plateLeftPivot : plateRightPivot);
    }
    coinBalloonObject->SetActive(false);
    if (isRio()) {
        TryOpenEvent();
        // The event has a second way in, a button on the world map that runs the same OnClick as
        // the pin.
        WorldMap().ufoEventButton->onClick.Add(this, &CityButton::OnClick);
    }
    UpdateUI();
}

bool CityButton::isRio() const {
    return m_CityID == MetaData::k_CityID_Rio;
}

void CityButton::OnEnabled() {
    // Counts the plate as folded, so CityButtonOnEarth triggers its opening again once the place
    // faces the viewer enough.
    m_IsShowInfo = false;
    if (isRio()) TryOpenEvent();
    CallRepeating(defeatBlinkInterval, defeatBlinkInterval, {this, &CityButton::Blink}, "Blink");
}

void CityButton::OnDisabled() {
    CancelCalls("Blink");
}

void CityButton::UpdateUI() {
    m_Save = Save().GetCity(m_CityID);
    if (isRio()) return ShowRio();
    eventBalloonObject->SetActive(false);
    const CityData* row = RowOf(m_CityID);
    const bool hasScene = row && row->use;
    // A city without a row, a scene or a record counts as locked. Past this line an Open phase
    // therefore implies that m_Save is set, which the dereferences below rely on.
    const CitySave::Phase phase = hasScene && m_Save ? m_Save->phase : CitySave::Phase::Lock;
    ShowMarks(phase, phase == CitySave::Phase::Open && m_Save->defeat);
    switch (phase) {
        case CitySave::Phase::Lock: return ShowLocked();
        case CitySave::Phase::CanDispatch:
            openLevelLock->SetActive(false);
            m_Button->SetInteractable(true);
            cityNameText->color = nameColor_CanDispatch;
            cityStateText->SetText(GameData::Instance().GetText("CityState_Ready"));
            cityStateText->color = stateColor_CanDispatch;
            flagImage->color = flagColor_Normal;
            cityCoinObject->SetActive(false);
            coinBalloonObject->SetActive(false);
            return;
        case CitySave::Phase::Open: return ShowOpened(*m_Save);
    }
}

// Sets every edge and mark on each call, so none stays lit from an earlier state. A defeated city
// is still in phase Open, but gets the attack parts in place of the open ones.
void CityButton::ShowMarks(CitySave::Phase phase, bool isDefeat) const {
    const auto show = [](const Ref<SceneObject>& object, bool value) {
        if (object) object->SetActive(value);
    };
    show(lockedEdge, phase == CitySave::Phase::Lock);
    show(dispatchEdge, phase == CitySave::Phase::CanDispatch);
    show(openEdge, phase == CitySave::Phase::Open && !isDefeat);
    show(openMark, phase == CitySave::Phase::Open && !isDefeat);
    show(attackEdge, isDefeat);
    show(attackMark, isDefeat);
    show(attackTarget, isDefeat);
}

void CityButton::ShowRio() {
    const SpecialStageSave& stage = Save().specialStage();
    const TimeSpan remain = stage.GetRemainTimeClient();
    // A stage that still counts as opened but has no time left is closed here as well.
    if (!stage.IsOpenedClient() || remain <= TimeSpan()) return CloseRio();
    // The cast drops the fraction, so 59.9 seconds left reads as 59.
    const std::string remainText = TimeUtils::TimeToStringHHMMSS(static_cast<int64_t>(remain.totalSeconds()));
    eventRemainText->SetText(remainText);
    WorldMap().ufoEventRemainText->SetText(remainText);
    SetWholeButtonShown(true);
    WorldMap().ufoEventButton->SetActive(true);
    // The amber edge of a place that waits for the player, without a dispatch's coin.
    ShowMarks(CitySave::Phase::CanDispatch, false);
    openLevelLock->SetActive(false);
    m_Button->SetInteractable(true);
    cityNameText->color = nameColor_Opened;
    cityStateText->SetText(GameData::Instance().GetText("EVENT"));
    cityStateText->color = stateColor_Current;
    cityCoinObject->SetActive(false);
    flagImage->color = flagColor_Normal;
    coinBalloonObject->SetActive(false);
    eventBalloonObject->SetActive(true);
}

void CityButton::CloseRio() {
    eventBalloonObject->SetActive(false);
    SetWholeButtonShown(false);
    openLevelLock->SetActive(false);
    m_Button->SetInteractable(false);
    WorldMap().ufoEventButton->SetActive(false);
    const SelectCityPanel& panel = *WorldMap().selectCityPanel;
    // A side panel open on this city would outlast the event, so the map's target is cleared; a
    // panel on another city is left alone.
    if (panel.IsActive() && panel.cityID() == m_CityID) WorldMap().ClearTarget();
}

void CityButton::SetWholeButtonShown(bool shown) const {
    rootCanvasGroup->SetOpacity(shown ? 1 : 0);
    rootCanvasGroup->interactable = shown;
    // A pin that cannot be seen must not catch the finger meant for the globe.
    rootCanvasGroup->blocksInput = shown;
}

void CityButton::ShowLocked() {
    const CityData* row = RowOf(m_CityID);
    openLevelLock->SetActive(true);
    m_Button->SetInteractable(false);
    cityNameText->color = nameColor_Closed;
    // Without a row the level shown is 0.
    cityStateText->SetText(FormatWith(GameData::Instance().GetText("Level"), {row ? row->openLevel : 0}));
    cityStateText->color = stateColor_Closed;
    flagImage->color = flagColor_Closed;
    cityCoinObject->SetActive(false);
    coinBalloonObject->SetActive(false);
}

void CityButton::ShowOpened(const CitySave& save) {
    openLevelLock->SetActive(false);
    m_Button->SetInteractable(true);
    flagImage->color = flagColor_Normal;
    const bool isCurrent = m_CityID == Save().currentCityID();
    const NumberSet income = save.absentIncome();
    // Defeat is tested first, so the current city under attack shows the alert too. The colour of
    // the state text is left to Blink, which alternates it.
    if (save.defeat) {
        cityNameText->color = nameColor_Defeat;
        cityStateText->SetText(GameData::Instance().GetText("CityState_Alert"));
        cityCoinObject->SetActive(false);
    } else if (isCurrent) {
        cityNameText->color = nameColor_Current;
        cityStateText->SetText(GameData::Instance().GetText("CityState_Opened"));
        cityStateText->color = stateColor_Current;
        cityCoinObject->SetActive(false);
    } else {
        cityNameText->color = nameColor_Opened;
        cityStateText->SetText({});
        cityStateText->color = stateColor_Current;
        cityCoinObject->SetActive(true);
        cityCoinText->SetText(income.ToString());
        cityCoinText->color = stateColor_Opened;
    }
    coinTextMesh->SetText(income.ToString());
    // The balloon is decided here only while the globe has a target to look at; otherwise it keeps
    // its present state.
    if (m_PlanetMovement && m_PlanetMovement->lookAtTargetTransform) coinBalloonObject->SetActive(CanShowCoinBalloon());
}

bool CityButton::CanShowCoinBalloon() const {
    if (!m_Save || !Save().IsFinishedTutorial(MetaData::k_TutorialID_First)) return false;
    const SelectCityPanel& panel = *WorldMap().selectCityPanel;
    const double showAfter = GameData::Constant(MetaData::k_ConstantID_AbsentIncomeShowPopupSec);
    // The absence must be longer than the constant, while an income of exactly 1 is enough. The
    // balloon also needs the side panel open on this very city, so at most one city qualifies at a
    // time.
    return m_Save->absentTimeSpan().totalSeconds() > showAfter && m_Save->absentIncome() >= 1 && panel.IsActive() &&
           panel.cityID() == m_CityID;
}

void CityButton::OnClick() {
    // No phase or row is checked for the event city: while its event is closed, CloseRio has made
    // the pin untouchable and hidden the map's button.
    if (isRio()) {
        WorldMap().OpenSelectCityPanel(m_CityID);
        return AfterOpeningPanel();
    }
    // Fetched again, since m_Save dates from the last UpdateUI.
    const auto save = Save().GetCity(m_CityID);
    const CityData* row = RowOf(m_CityID);
    if (!save || !row || !row->use) return;
    if (save->phase == CitySave::Phase::Open) {
        WorldMap().OpenSelectCityPanel(m_CityID);
    } else if (save->phase == CitySave::Phase::CanDispatch) {
        WorldMap().OpenDispatchCityPanel(m_CityID);
    } else {
        // A locked city opens no panel, and the early return also keeps the globe from turning to
        // it.
        return;
    }
    AfterOpeningPanel();
}

void CityButton::AfterOpeningPanel() {
    WorldMap().ShowPanelButtons(false);
    if (m_PlanetMovement && marker) m_PlanetMovement->SetTarget(marker);
}

// Fires the animator even when the plate is already in the wanted state, so callers compare
// isShowInfo() first. The balloon is hidden either way, until a later UpdateUI decides on it
// again.
void CityButton::ShowCityButton(bool value) {
    animator->SetTrigger(value ? MetaData::k_Hash_Open : MetaData::k_Hash_Close);
    m_IsShowInfo = value;
    coinBalloonObject->SetActive(false);
}

// The timer runs for every enabled pin, and those not under attack return at once. At the default
// interval of 0.5 seconds the text takes a full second to go through both colours.
void CityButton::Blink() {
    if (!m_Save || !m_Save->defeat) return;
    m_IsBlink = !m_IsBlink;
    cityStateText->color = m_IsBlink ? stateColor_Defeat : Color{};
}
