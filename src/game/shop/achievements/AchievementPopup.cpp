/*
 * Lists the achievements as rows that are made at the first opening and kept by id. Each later
 * opening runs Init on the same rows again, which refreshes them from the save, and lifts the
 * claimable ones to the top.
 */
#include "game/shop/achievements/AchievementPopup.h"

#include "engine/ui/ScrollView.h"
#include "game/ads/OfferwallManager.h"
#include "game/city/hq/HQManager.h"
#include "game/city/worldmap/CityListPanel.h"
#include "game/shop/achievements/AchievementPopupItem.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(AchievementPopup)

void AchievementPopup::Init(const PopupInfo& popupInfo) {
    PausingPopup::Init(popupInfo);
    for (const auto& [id, row] : GameData::Instance().achievements) {
        Ref<AchievementPopupItem> item = m_Items.GetOrDefault(id);
        if (!item) {
            item = Instantiate<AchievementPopupItem>(itemPrefab, content.Get());
            m_Items[id] = item;
        }
        item->Init(id);
        // Each claimable row goes to the top, so the last of them in the table's order ends up first.
        if (item->canClaim()) item->Object().SetSiblingIndex(0);
    }
    scrollRect->ScrollToStart();
    OfferwallManager::RequestPlacement(OfferwallPlacement::Achive_Enter);
}

void AchievementPopup::CancelEvent() {
    // Taken before the base call, which may hide the popup, so that closing one that was not
    // showing leaves the new mark alone.
    const bool wasShown = IsActiveInHierarchy();
    PausingPopup::CancelEvent();
    if (wasShown && HQManager::hasInstance()) HQManager::Instance().cityListPanel->UpdateAchievementNewMark();
}
