/*
 * Keeps one picture for each unit id, created inactive, and shows one by switching the others off.
 * Disabling the component hides them all, so a popup that opens again shows none until
 * SelectUnitUI is called.
 */
#include "game/city/BuildingUIUnitSelector.h"

DEFINE_COMPONENT(BuildingUIUnitSelector)

void BuildingUIUnitSelector::CreateUnitUI(std::string_view unitID, const Asset<Template>& unitUIObject) {
    if (unitUIObject && !m_UnitUIs.contains(unitID)) {
        m_UnitUIs.Add(unitID, InstantiateInactive(unitUIObject, unitUIparentTransform));
    }
}

void BuildingUIUnitSelector::DestroyUnitUI(std::string_view unitID) {
    if (const auto picture = m_UnitUIs.GetOrDefault(unitID)) picture->Destroy();
    // With the entry gone, CreateUnitUI can make a new picture for this id.
    m_UnitUIs.erase(unitID);
}

void BuildingUIUnitSelector::SelectUnitUI(std::string_view unitID) {
    // Without this test, an unknown id would hide every picture.
    if (!m_UnitUIs.contains(unitID)) return;
    for (const auto& [id, picture] : m_UnitUIs) picture->SetActive(id == unitID);
}

void BuildingUIUnitSelector::DeactiveUnitUI() {
    for (const auto& [id, picture] : m_UnitUIs) picture->SetActive(false);
}
