#pragma once

#include "engine/scene/Component.h"

class Layout;
class ScrollView;

/// Makes a horizontal scroll view stop on whole items, and can turn its pages by itself.
class ScrollRectHorizontalSnap : public Component {
public:
    Ref<ScrollView> scrollRect;
    Ref<Layout> layoutGroup;
    float itemWidth = 0;
    /// In frames.
    float smoothTime = 8;
    bool autoSnap = false;
    bool autoSnapImmediately = false;
    /// The speed below which a fling starts to snap.
    float autoSnapThreshold = 0;
    Event<int> onSnapStart;
    bool autoScroll = false;
    float autoScrollPeriod = 3;

    /// Call after filling the list.
    void Init();
    void UpdateChildCount();
    /// The item that the view is at, or heading for while it moves.
    int CurrentIndex() const;
    void SnapTo(int index);
    void SnapNext();
    void SnapPrev();

    COMPONENT(ScrollRectHorizontalSnap, Component,
              FIELDS(scrollRect, layoutGroup, itemWidth, smoothTime, autoSnap, autoSnapImmediately, autoSnapThreshold,
                     onSnapStart, autoScroll, autoScrollPeriod),
              ACTIONS(SnapTo, SnapNext, SnapPrev))

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { CancelCalls(); }
    void OnFrame() override;

private:
    bool m_Snapping = false;
    bool m_Dragging = false;
    float m_TargetPosition = 0;
    float m_Velocity = 0;
    int m_ActiveChildCount = 0;
};
