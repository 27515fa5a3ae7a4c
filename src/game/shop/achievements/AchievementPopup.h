#pragma once

#include <string>

#include "engine/markup/Template.h"
#include "game/core/OrderedMap.h"
#include "game/hud/popups/PausingPopup.h"

class AchievementPopupItem;
class ScrollView;

/// Every achievement of the table, those that can be claimed on top.
class AchievementPopup : public PausingPopup {
public:
    Ref<SceneObject> content;
    Asset<Template> itemPrefab;
    Ref<ScrollView> scrollRect;

    void Init(const PopupInfo& popupInfo) override;
    void CancelEvent() override;

    COMPONENT(AchievementPopup, PausingPopup, FIELDS(content, itemPrefab, scrollRect))

private:
    OrderedMap<std::string, Ref<AchievementPopupItem>> m_Items;
};
