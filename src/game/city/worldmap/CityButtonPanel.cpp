/*
 * Builds the pins of the globe and passes commands on to them. Init runs once the game has
 * started, and gives each city meant for the Earth a marker on the globe and a button that follows
 * it. After that the list of buttons serves every other method, and the pins are refreshed both by
 * a timer and whenever a city's phase changes.
 */
#include "game/city/worldmap/CityButtonPanel.h"

#include "engine/render/Sphere.h"
#include "game/app/GameBase.h"
#include "game/city/worldmap/AlwaysOnEarth.h"
#include "game/city/worldmap/CityButton.h"
#include "game/city/worldmap/CityButtonOnEarth.h"
#include "game/city/worldmap/PlanetMovement.h"
#include "game/core/EventManager.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(CityButtonPanel)

void CityButtonPanel::OnEnabled() {
    GameBase::Instance().AddStartGameDoneCallback({this, &CityButtonPanel::Init});
    Events().onChangeCityPhase.Add(this, &CityButtonPanel::UpdateUI);
    // The timer covers what changes without a phase change, such as the event's countdown and the
    // waiting income.
    CallRepeating(k_UpdateUI_Interval, k_UpdateUI_Interval, {this, &CityButtonPanel::UpdateUI}, "UpdateUI");
}

void CityButtonPanel::OnDisabled() {
    Events().onChangeCityPhase.Remove(this, &CityButtonPanel::UpdateUI);
    CancelCalls("UpdateUI");
}

void CityButtonPanel::Init() {
    // OnEnabled registers Init each time, so without this flag a panel enabled twice could build
    // its pins twice.
    if (std::exchange(m_IsLoaded, true)) return;
    // Every place on the Earth gets a pin; one without a scene yet stays locked.
    for (const auto& [cityID, row] : GameData::Instance().cities) {
        if (!row->showOnEarth) continue;
        const Ref<SceneObject> copy = Instantiate(cityButtonPrefab, cityButtonPanelRoot.Get());
        copy->SetName("CityPin_" + cityID);
        const Ref<SceneObject> marker = MakeMarker(cityID);
        const Ref<CityButton> button = copy->Get<CityButton>();
        button->marker = marker;
        copy->Get<CityButtonOnEarth>()->targetTransform = marker->Get<AlwaysOnEarth>();
        button->Init(cityID, planetMovement);
        m_CityButtonList.push_back(button);
    }
}

Ref<SceneObject> CityButtonPanel::MakeMarker(std::string_view cityID) const {
    // An unknown city makes at() throw, and a coordinate that does not begin with a number makes
    // ParseDegrees throw.
    const CityData& row = *GameData::Instance().cities.at(cityID);
    const Ref<SceneObject> marker = SceneObject::Create(std::string(cityID), &earthCenterTransform->Object());
    const Ref<AlwaysOnEarth> place = marker->Add<AlwaysOnEarth>();
    place->targetTransform = earthCenterTransform;
    place->latitude = AlwaysOnEarth::ParseDegrees(row.latitude);
    place->longitude = AlwaysOnEarth::ParseDegrees(row.longitude);
    return marker;
}

void CityButtonPanel::UpdateUI() {
    for (const Ref<CityButton>& button : m_CityButtonList) button->UpdateUI();
}

void CityButtonPanel::ShowCityButtons(bool value) {
    for (const Ref<CityButton>& button : m_CityButtonList) {
        // Pins already in the wanted state are skipped, as ShowCityButton would trigger their
        // animation again.
        if (button->isShowInfo() != value) button->ShowCityButton(value);
    }
}

void CityButtonPanel::CityButtonsSetActive(bool value) {
    for (const Ref<CityButton>& button : m_CityButtonList) button->SetActive(value);
}

void CityButtonPanel::Face(std::string_view cityID) {
    if (!planetMovement) return;
    const auto found = std::ranges::find(m_CityButtonList, cityID, &CityButton::cityID);
    // An ID without a pin falls back to the city played last; if there is none either, the globe
    // stays as it is.
    const Ref<CityButton> button = found != m_CityButtonList.end() ? *found : LastPlayedButton();
    if (button) planetMovement->Face(*button->marker->Get<AlwaysOnEarth>());
}

Ref<CityButton> CityButtonPanel::LastPlayedButton() const {
    Ref<CityButton> latest;
    DateTime latestTime = DateTime::MinValue();
    for (const Ref<CityButton>& button : m_CityButtonList) {
        const auto city = Save().GetCity(button->cityID());
        // The comparison is strict, so the first of two equal times wins, and a city still at the
        // minimum time is never chosen.
        if (city && city->lastActionTime > latestTime) {
            latest = button;
            latestTime = city->lastActionTime;
        }
    }
    return latest;
}

void CityButtonPanel::OnSelect(std::string_view cityID) {
    const auto found = std::ranges::find(m_CityButtonList, cityID, &CityButton::cityID);
    // Goes through the pin's own OnClick, so a selection meets the same checks as a tap.
    if (found != m_CityButtonList.end()) (*found)->OnClick();
}
