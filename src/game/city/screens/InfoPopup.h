#pragma once

#include <vector>

#include "engine/markup/Template.h"
#include "game/core/NumberSet.h"
#include "game/hud/popups/PausingPopup.h"

class InfoPopupBuildingItem;
class Text;

/// Lists the city's buildings in their order, for buying levels and boosts while the battle goes on.
class InfoPopup : public PausingPopup {
public:
    Asset<Template> infoPopupBuildingItemPrefab;
    Ref<SceneObject> contentRoot;
    Ref<Text> titleText;
    Ref<Text> totalDpsText;

    void Init(const PopupInfo& popupInfo) override;
    /// Absent until the popup has been opened once.
    Ref<InfoPopupBuildingItem> FindInfoPopupBuildingItem(std::string_view buildingID) const;

    COMPONENT(InfoPopup, PausingPopup, FIELDS(infoPopupBuildingItemPrefab, contentRoot, titleText, totalDpsText))

protected:
    void OnLateFrame() override;

private:
    std::vector<Ref<InfoPopupBuildingItem>> m_BuildingItemList;
    bool m_IsLoaded = false;
    NumberSet m_ShownDps;
};
