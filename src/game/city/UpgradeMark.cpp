/*
 * Polls the save for the largest pack on offer and swaps two sprites to match.
 */
#include "game/city/UpgradeMark.h"

#include "engine/ui/Image.h"
#include "game/state/SaveData.h"

DEFINE_COMPONENT(UpgradeMark)

void UpgradeMark::Init(std::string_view buildingID) {
    // Otherwise a second Init would leave two polls running.
    StopUpdate();
    m_BuildingID = buildingID;
    CallRepeating(0, k_RefreshSeconds, {this, &UpgradeMark::UpdateOnce});
}

void UpgradeMark::UpdateOnce() {
    if (!IsActiveInHierarchy() || m_BuildingID.empty()) return;
    // Largest first: coins for 12 levels fail at 25 and pass at 10.
    if (Save().CanUpgradeBuilding(m_BuildingID, 25)) {
        Show(arrow25Sprite, text25Sprite);
    } else if (Save().CanUpgradeBuilding(m_BuildingID, 10)) {
        Show(arrow10Sprite, text10Sprite);
    } else {
        // A null sprite clears what an earlier poll showed.
        Show(Save().CanUpgradeBuilding(m_BuildingID, 1) ? arrow1Sprite : nullptr, nullptr);
    }
}

void UpgradeMark::Show(const SpritePtr& arrow, const SpritePtr& text) {
    markImage->sprite = arrow;
    textImage->sprite = text;
}
