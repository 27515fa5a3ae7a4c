/*
 * Turns the view's normalized position into an item index and back, and glides to the chosen item.
 * The drag handlers set the flags that OnFrame reads: a running snap moves the view, and otherwise
 * auto snap may start one. The sums rest on m_ActiveChildCount, so it must be counted again when
 * items are added, shown or hidden.
 */
#include "game/ui/layout/ScrollRectHorizontalSnap.h"

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/core/SmoothDamp.h"

DEFINE_COMPONENT(ScrollRectHorizontalSnap)

void ScrollRectHorizontalSnap::OnCreated() {
    scrollRect->onDragStart.Add(this, [this] {
        // A drag ends the snap, or OnFrame would go on pulling the view away from the finger.
        m_Snapping = false;
        m_Dragging = true;
    });
    scrollRect->onDragEnd.Add(this, [this] { m_Dragging = false; });
}

void ScrollRectHorizontalSnap::OnEnabled() {
    Init();
    if (autoScroll) CallRepeating(autoScrollPeriod, autoScrollPeriod, {this, &Self::SnapNext});
}

void ScrollRectHorizontalSnap::Init() {
    m_Snapping = m_Dragging = false;
    m_TargetPosition = m_Velocity = 0;
    UpdateChildCount();
}

void ScrollRectHorizontalSnap::UpdateChildCount() {
    m_ActiveChildCount =
        static_cast<int>(std::ranges::count_if(layoutGroup->Object().Children(), &SceneObject::IsActive));
}

int ScrollRectHorizontalSnap::CurrentIndex() const {
    if (m_ActiveChildCount < 2) return 0;
    // The items are equally wide, so their width and the gap cancel out.
    const float place = scrollRect->NormalizedPosition() * static_cast<float>(m_ActiveChildCount - 1);
    const float speed = scrollRect->Velocity();
    // At rest it takes the nearest item, in motion the next one that way: with 5 items at 0.6,
    // place is 2.4, which gives 2 at rest, 3 at a negative speed and 2 at a positive one.
    const float index = speed == 0 ? std::nearbyint(place) : speed < 0 ? std::ceil(place) : std::floor(place);
    return std::clamp(static_cast<int>(index), 0, m_ActiveChildCount - 1);
}

void ScrollRectHorizontalSnap::SnapTo(int index) {
    // With 5 items, index 3 aims at 3 / 4 = 0.75. A single item would divide by zero.
    m_TargetPosition =
        m_ActiveChildCount < 2 ? 0 : static_cast<float>(index) / static_cast<float>(m_ActiveChildCount - 1);
    // Arrival does not clear this; the view is held at the target until a drag or Init, which also
    // keeps auto snap from raising onSnapStart again.
    m_Snapping = true;
    scrollRect->StopMovement();
    onSnapStart.Raise(index);
}

void ScrollRectHorizontalSnap::SnapNext() {
    if (!m_Dragging) SnapTo(CurrentIndex() + 1 < m_ActiveChildCount ? CurrentIndex() + 1 : 0);
}

void ScrollRectHorizontalSnap::SnapPrev() {
    // Wraps from the first item to the last; the max keeps an empty list at 0 rather than -1.
    if (!m_Dragging) SnapTo(CurrentIndex() > 0 ? CurrentIndex() - 1 : std::max(0, m_ActiveChildCount - 1));
}

void ScrollRectHorizontalSnap::OnFrame() {
    if (m_Snapping) {
        const float delta = Time::Delta();
        // smoothTime counts frames, so the frame's length turns it into seconds: 8 at 1/60 s is
        // about 0.13 s.
        scrollRect->SetNormalizedPosition(
            SmoothDamp(scrollRect->NormalizedPosition(), m_TargetPosition, m_Velocity, smoothTime * delta, delta));
    } else if (autoSnap && !m_Dragging &&
               (autoSnapImmediately || std::abs(scrollRect->Velocity()) < autoSnapThreshold)) {
        SnapTo(CurrentIndex());
    }
}
