#pragma once

#include <vector>

#include "engine/markup/Template.h"
#include "game/hud/popups/PausingPopup.h"

class LevelPopupItem;
class ScrollRectHorizontalSnap;
class ScrollView;

/// A strip of one card per player level, turned to the player's own; a level's card pack is collected from its card.
class LevelPopup : public PausingPopup {
public:
    Ref<SceneObject> content;
    Asset<Template> itemPrefab;
    Ref<ScrollView> scrollRect;
    Ref<ScrollRectHorizontalSnap> snap;

    /// Makes the cards, once.
    void Load();
    void Init(const PopupInfo& popupInfo) override;
    void CancelEvent() override;

    COMPONENT(LevelPopup, PausingPopup, FIELDS(content, itemPrefab, scrollRect, snap))

private:
    std::vector<Ref<LevelPopupItem>> m_Items;
    bool m_IsLoaded = false;
};
