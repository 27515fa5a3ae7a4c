#pragma once

#include "engine/markup/Template.h"
#include "engine/scene/Component.h"

class Image;
class ScrollView;
class Text;

/// The codex: a tile for every monster that has a place in it, in the order of that place, and how many the player
/// has collected. Its tab carries a mark while any collected monster has not been opened yet.
class HQCollectionPanel : public Component {
public:
    /// Tiles built a frame: the codex fills over a few frames rather than stalling the one in which it first shows.
    static constexpr int k_TilesPerFrame = 14;

    Asset<Template> collectionItemPrefab;
    Ref<SceneObject> contentTransform;
    Ref<Text> countCurrent, countMax;
    /// On the codex's tab, which the headquarters' tab bar holds.
    Ref<Image> collectionNewMark;
    Ref<ScrollView> scrollRect;

    void UpdateCount();
    void UpdateNewMark();
    void Show(bool isOn);

    COMPONENT(HQCollectionPanel, Component,
              FIELDS(collectionItemPrefab, contentTransform, countCurrent, countMax, scrollRect),
              OPTIONAL(collectionNewMark))

protected:
    void OnStarted() override;
    void OnEnabled() override;

private:
    Routine LoadCoro();
    Routine AskForLessonCoro();

    bool m_IsLessonAsked = false;
};
