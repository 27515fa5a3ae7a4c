/*
 * Shows the state of the Moon city from the save and leads into it. UpdateUI swaps between the
 * locked decoration and the button with its caption, while OnClick plays the glitch, aims the
 * globe, hides the area buttons and opens one of two panels by phase. ClearTarget undoes the
 * hiding, and the flag set by ChangeToMoon tells it whether there is a visit to leave.
 */
#include "game/city/moon/EnterMoonStageButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/city/hq/HQManager.h"
#include "game/city/worldmap/CityListPanel.h"
#include "game/city/worldmap/PlanetMovement.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(EnterMoonStageButton)

void EnterMoonStageButton::OnCreated() {
    button->onClick.Add(this, &EnterMoonStageButton::OnClick);
}

void EnterMoonStageButton::UpdateUI() {
    const auto moon = Save().GetCity(MetaData::k_CityID_Moon);
    // A save without a record for the Moon counts as locked too, so after the early return below
    // the record can be dereferenced.
    const bool isReached = moon && moon->phase != CitySave::Phase::Lock;
    button->SetActive(isReached);
    decoObj->SetActive(!isReached);
    if (!isReached) {
        const int openLevel = GameData::Instance().cities.at(MetaData::k_CityID_Moon)->openLevel;
        return lockedLevelText->SetText(FormatGameText(MetaData::k_TextID_Level, openLevel));
    }
    // The order ranks the states: a city ready for dispatch shows as ready even if its defeat flag
    // is set.
    if (moon->phase == CitySave::Phase::CanDispatch) {
        ShowState(MetaData::k_TextID_CityState_Ready, stateColor_CanDispatch);
    } else if (moon->defeat) {
        ShowState(MetaData::k_TextID_CityState_Alert, stateColor_Defeat);
    } else {
        const bool isCurrent = Save().currentCityID() == MetaData::k_CityID_Moon;
        ShowState(MetaData::k_TextID_CityState_Opened, isCurrent ? stateColor_Current : stateColor_Opened);
    }
}

void EnterMoonStageButton::ShowState(const char* textID, Color color) {
    cityStateText->SetText(GameData::Instance().GetText(textID));
    cityStateText->color = color;
}

void EnterMoonStageButton::OnClick() {
    const auto moon = Save().GetCity(MetaData::k_CityID_Moon);
    // The phase is read afresh from the save, so a press doesn't depend on how recently UpdateUI
    // ran.
    if (!moon || moon->phase == CitySave::Phase::Lock) return;
    HQManager::Instance().ActivateEnterMoonGlitch();
    ChangeToMoon();
    CityListPanel& worldMap = *HQManager::Instance().cityListPanel;
    if (moon->phase == CitySave::Phase::Open) {
        worldMap.OpenSelectCityPanel(MetaData::k_CityID_Moon);
    } else {
        worldMap.OpenDispatchCityPanel(MetaData::k_CityID_Moon);
    }
}

void EnterMoonStageButton::ChangeToMoon() {
    m_IsTargeted = true;
    moonMovement->SetTarget(moonLookAtTransform);
    moonMovement->StartLookAtTarget();
    areaButtonsObj->SetActive(false);
}

void EnterMoonStageButton::ClearTarget() {
    // The exchange clears the flag as it reads it, so clearing twice plays the glitch once, while
    // the cards and the caption are refreshed on each call.
    if (std::exchange(m_IsTargeted, false)) HQManager::Instance().ActivateEnterMoonGlitch();
    areaButtonsObj->SetActive(true);
    UpdateUI();
}
