/*
 * Scrolls a content widget by moving its offset along one axis. Positions are handled as travel,
 * which is 0 at the start and Range at the end whatever the axis or pivot; Direction converts
 * between travel and the content's own movement. Drag events move the content directly, while the
 * wheel only adds velocity. OnLateFrame then either measures the speed of the drag or lets Coast
 * carry on with it, and places the thumb last, when the offset is final for the frame.
 */
#include "engine/ui/ScrollView.h"

#include <stdexcept>

DEFINE_COMPONENT(ScrollView)

namespace {
/// The share of a fling's speed that is left after a second.
constexpr float k_Friction = 0.1f;
// In units a second; anything slower counts as standing still.
constexpr float k_RestSpeed = 8;
/// How far past its ends the content can be pulled, and how eagerly it springs back.
constexpr float k_Stretch = 160;
constexpr float k_SpringRate = 14;
constexpr float k_WheelStep = 96;
constexpr float k_ShortestThumb = 40;

// Follows the pull at half its size at first and nears k_Stretch without reaching it: an excess of
// 320 shows as 80.
float Stretched(float excess) {
    return excess * k_Stretch / (2 * k_Stretch + std::abs(excess));
}
}  // namespace

void ScrollView::OnCreated() {
    GetWidget().clip = true;
    // Called for its effects: it finds and anchors the content, or throws right away if there is
    // none.
    Content();
}

void ScrollView::OnDisabled() {
    m_IsDragging = false;
    m_Velocity = 0;
}

Widget& ScrollView::Content() {
    if (!content && Object().ChildCount() > 0) content = Widget::Of(Object().Child(0));
    if (!content) throw std::logic_error("a ScrollView needs a widget as its first child");
    if (!content->IsAnchored()) content->SetAnchor(horizontal ? Anchor{{0, 0}, {0, 1}} : Anchor{{0, 1}, {1, 1}});
    return *content;
}

// How far the content can travel; 0 when it fits in the view.
float ScrollView::Range() {
    return std::max(0.0f, Content().Size()[Axis()] - GetWidget().Size()[Axis()]);
}

float ScrollView::StartOffset() {
    // Content that hangs from the middle or the far end is at the start only once it has moved back.
    const float pivot = Content().Pivot()[Axis()];
    return (horizontal ? pivot : pivot - 1) * Range();
}

float ScrollView::Travel() {
    return (Content().At()[Axis()] - StartOffset()) * Direction();
}

void ScrollView::SetTravel(float travel) {
    Vec2 offset = Content().At();
    offset[Axis()] = StartOffset() + travel * Direction();
    Content().SetAt(offset);
}

float ScrollView::NormalizedPosition() {
    const float range = Range();
    return range > 0 ? Travel() / range : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    StopMovement();
    SetTravel(position * Range());
}

void ScrollView::Reveal(Widget& widget) {
    Widget& view = GetWidget();
    const Rect target = widget.ScreenRect();
    // How far the target sticks out below or to the left of the view; `over` is the same for the
    // opposite side. Negative amounts mean it is inside and add no shift.
    const float under = view.LocalRect().min[Axis()] - view.ScreenToLocal(target.min)[Axis()];
    const float over = view.ScreenToLocal(target.max)[Axis()] - view.LocalRect().max[Axis()];
    const float shift = std::max(0.0f, under) - std::max(0.0f, over);
    StopMovement();
    SetTravel(std::clamp(Travel() + shift * Direction(), 0.0f, Range()));
}

bool ScrollView::TakesDrag(const PointerEvent& event) const {
    const Vec2 moved = glm::abs(event.position - event.pressPosition);
    // An even diagonal counts as vertical. Refusing the other axis lets an ancestor take the drag.
    return horizontal == (moved.x > moved.y);
}

void ScrollView::OnDragStart(const PointerEvent& /*event*/) {
    m_IsDragging = true;
    m_DragTravel = m_LastTravel = Travel();
    onDragStart.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_IsDragging) return;
    // Both ends are converted to local units, so a scaled view still follows the finger.
    const Vec2 moved =
        GetWidget().ScreenToLocal(event.position) - GetWidget().ScreenToLocal(event.position - event.delta);
    // Keeps the finger's travel without the stretch; reading it back from the content would dampen
    // the pull again on every event.
    m_DragTravel += moved[Axis()] * Direction();
    const float inside = std::clamp(m_DragTravel, 0.0f, Range());
    SetTravel(inside + Stretched(m_DragTravel - inside));
    onDrag.Raise();
}

void ScrollView::OnDragEnd(const PointerEvent& /*event*/) {
    m_IsDragging = false;
    onDragEnd.Raise();
}

bool ScrollView::OnWheel(float notches) {
    if (Range() <= 0) return false;
    // As a fling that comes to rest one step further on.
    m_Velocity += notches * k_WheelStep * std::log(k_Friction) * Direction();
    return true;
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0) return;
    if (m_IsDragging) {
        const float travel = Travel();
        // Blending smooths uneven events, and a finger that rests before it lifts loses its fling:
        // 1000 falls to 600, then 360.
        m_Velocity = Lerp(m_Velocity, (travel - std::exchange(m_LastTravel, travel)) * Direction() / seconds, 0.4f);
    } else {
        Coast(seconds);
    }
    PlaceThumb();
}

void ScrollView::Coast(float seconds) {
    const float travel = Travel() + m_Velocity * Direction() * seconds;
    const float inside = std::clamp(travel, 0.0f, Range());
    if (m_Velocity == 0 && travel == inside) return;

    // Past an end the spring takes over from friction. In a frame of 1/60 second it leaves about
    // 79% of the excess and 63% of the velocity.
    const float spring = std::exp(-k_SpringRate * seconds);
    const float excess = std::clamp(travel - inside, -k_Stretch, k_Stretch) * spring;
    m_Velocity *= travel == inside ? std::pow(k_Friction, seconds) : spring * spring;
    if (std::abs(m_Velocity) < k_RestSpeed) m_Velocity = 0;
    SetTravel(inside + (std::abs(excess) < 0.1f ? 0 : excess));
}

void ScrollView::PlaceThumb() {
    if (!thumb) return;
    const float range = Range();
    thumb->SetActive(range > 0);
    if (range <= 0) return;

    const float view = GetWidget().Size()[Axis()];
    Vec2 size = thumb->FixedSize();
    // The thumb is to the view as the view is to the content: a view of 300 with a range of 600
    // gives 100.
    size[Axis()] = std::max(k_ShortestThumb, view * view / (view + range));
    thumb->SetSize(size);
    Vec2 offset = thumb->At();
    // Clamped so that the thumb stays at its end while the content is pulled past it.
    offset[Axis()] = -Direction() * (view - size[Axis()]) * Clamp01(NormalizedPosition());
    thumb->SetAt(offset);
}
