/*
 * Builds one button for each row of the area table and refreshes those buttons on a timer while
 * the component is enabled. Enabling registers Init for the end of the game's start and begins the
 * timer; Init fills the list that UpdateUI walks, so a refresh before it finds nothing to do. Each
 * button's pin is moved to a shared root and told which child of the Moon object to follow.
 */
#include "game/city/moon/AreaButtonPanel.h"

#include "engine/render/Sphere.h"
#include "game/app/GameBase.h"
#include "game/city/moon/AreaButton.h"
#include "game/city/worldmap/AlwaysOnEarth.h"
#include "game/city/worldmap/CityButtonOnEarth.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(AreaButtonPanel)

Ref<AlwaysOnEarth> AreaButtonPanel::FindPlace(std::string_view areaID) const {
    for (const SceneObject* child : moonCenterTransform->Object().Children()) {
        if (child->Name() == areaID) return child->Get<AlwaysOnEarth>();
    }
    // An area with no child of that name gets an empty reference, which PlacePin passes on as the
    // pin's target.
    return {};
}

void AreaButtonPanel::OnEnabled() {
    GameBase::Instance().AddStartGameDoneCallback({this, &AreaButtonPanel::Init});
    UpdateUI();
    CallRepeating(k_UpdateUI_Interval, k_UpdateUI_Interval, {this, &AreaButtonPanel::UpdateUI}, "UpdateUI");
}

void AreaButtonPanel::OnDisabled() {
    CancelCalls("UpdateUI");
}

void AreaButtonPanel::Init() {
    // Every enabling registers Init again, so this flag lets only the first call build; otherwise
    // a second run would duplicate each button.
    if (std::exchange(m_IsLoaded, true)) return;
    for (const auto& [areaID, row] : GameData::Instance().areas) {
        const Ref<SceneObject> copy = Instantiate(areaButtonPrefab, areaButtonPanelRoot.Get());
        copy->SetName("AreaButton_" + areaID);
        const Ref<AreaButton> button = copy->Get<AreaButton>();
        button->Init(areaID);
        PlacePin(*copy, areaID);
        m_AreaButtonList.push_back(button);
    }
}

void AreaButtonPanel::PlacePin(SceneObject& card, const std::string& areaID) const {
    // The card lies in the list; its pin stands over the area's place on the Moon, among the other pins.
    const Ref<SceneObject> pin = card.FindDescendant(k_PinName);
    if (!pin) return;
    // The inner parentheses make a std::string first, since two character pointers can't be added.
    // Area "A1" gives "AreaPin_A1".
    pin->SetName(k_PinName + ("_" + areaID));
    pin->SetParent(areaPinRoot.Get());
    if (const Ref<CityButtonOnEarth> anchor = pin->Get<CityButtonOnEarth>())
        anchor->targetTransform = FindPlace(areaID);
}

void AreaButtonPanel::UpdateUI() {
    for (const Ref<AreaButton>& button : m_AreaButtonList) button->UpdateUI();
}
