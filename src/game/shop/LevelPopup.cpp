/*
 * Builds the cards on the first opening, one for each reward row with a default reward, and on
 * every opening turns the strip to the player's level.
 */
#include "game/shop/LevelPopup.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "game/city/hq/HQManager.h"
#include "game/city/worldmap/CityListPanel.h"
#include "game/shop/LevelPopupItem.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/layout/ScrollRectHorizontalSnap.h"

DEFINE_COMPONENT(LevelPopup)

void LevelPopup::Load() {
    if (std::exchange(m_IsLoaded, true)) return;
    for (const auto& [level, row] : GameData::Instance().levelRewards) {
        if (row->defaultRewardType.empty()) continue;
        m_Items.push_back(Instantiate<LevelPopupItem>(itemPrefab, content.Get()));
        // Each card is known by its level, as the mails are known by their place.
        m_Items.back()->Object().SetName("Level_" + std::to_string(level));
        m_Items.back()->Init(level);
    }
    snap->Init();
}

void LevelPopup::Init(const PopupInfo& popupInfo) {
    PausingPopup::Init(popupInfo);
    Load();
    scrollRect->ScrollToStart();
    snap->UpdateChildCount();
    // Zero when there are no cards, so that the bounds of the clamp stay in order.
    const int last = std::max(0, static_cast<int>(m_Items.size()) - 1);
    // The first card is level 2, so with no level skipped level 5 sits at index 3. Level 1 gives
    // -1 and is clamped to 0.
    snap->SnapTo(std::clamp(static_cast<int>(Save().level()) - 2, 0, last));
}

void LevelPopup::CancelEvent() {
    // Read before the base call, which may hide the popup.
    const bool wasShown = IsActiveInHierarchy();
    PausingPopup::CancelEvent();
    if (wasShown && HQManager::hasInstance()) HQManager::Instance().cityListPanel->UpdateAchievementNewMark();
}
