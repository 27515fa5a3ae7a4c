/*
 * Shows the current city's total and one row per building. Rows are created at the first opening
 * and given their buildings again at each later one, while the total is compared with the city
 * every late frame.
 */
#include "game/city/screens/InfoPopup.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/city/screens/InfoPopupBuildingItem.h"
#include "game/core/StringUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/records/CityData.h"

DEFINE_COMPONENT(InfoPopup)

void InfoPopup::Init(const PopupInfo& popupInfo) {
    PausingPopup::Init(popupInfo);
    const CityData& city = Save().currentCity()->data();
    titleText->SetText(FormatGameText("InfoPopup_Title", ToGameText(city.nameTextID)));
    totalDpsText->SetText(m_ShownDps.ToString());

    // `exchange` returns the old flag, so this block runs on the first `Init` only.
    if (!std::exchange(m_IsLoaded, true)) {
        m_BuildingItemList.resize(city.buildingOrderList.size());
        for (auto& item : m_BuildingItemList) {
            item = Instantiate<InfoPopupBuildingItem>(infoPopupBuildingItemPrefab, contentRoot);
        }
    }
    // The smaller size keeps the index valid in both lists, as the rows are not recreated when the
    // city's order changes.
    const size_t rows = std::min(m_BuildingItemList.size(), city.buildingOrderList.size());
    for (size_t row = 0; row < rows; ++row) m_BuildingItemList[row]->Init(city.buildingOrderList[row]);
}

void InfoPopup::OnLateFrame() {
    const NumberSet dps = Save().currentCity()->dps;
    // The text is rewritten only when the value has changed.
    if (std::exchange(m_ShownDps, dps) != dps) totalDpsText->SetText(dps.ToString());
}

Ref<InfoPopupBuildingItem> InfoPopup::FindInfoPopupBuildingItem(std::string_view buildingID) const {
    const auto found =
        std::ranges::find(m_BuildingItemList, buildingID, [](const auto& item) { return item->buildingID; });
    // Null covers both an unknown id and a list without rows.
    return found == m_BuildingItemList.end() ? nullptr : *found;
}
