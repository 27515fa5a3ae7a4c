/*
 * Lays out a tree of UI rectangles lazily. A change marks the widget and its active ancestors
 * dirty and queues the topmost one, which the layout step or a getter later rebuilds. Preferred
 * sizes are asked of the content and cached, then rectangles are handed down from parent to child,
 * through anchors or through a layout's slots. The object's position is shared with outside code,
 * so each placement compares it with the last one written and turns a difference into an offset.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Log.h"
#include "engine/render/View.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

DEFINE_COMPONENT(Widget)

namespace {
/// The tops of the trees in which something changed.
std::vector<Ref<Widget>> g_DirtyRoots;
Vec2 g_ViewSize{0};

const FrameStep k_LayoutStep(FramePhase::Layout, &Widget::RebuildAll);

Affine SpaceToScreen(const SceneObject& object) {
    const Canvas* canvas = Canvas::Above(object);
    // Without a canvas above, world coordinates count as screen coordinates.
    return canvas ? canvas->ToScreen() : Affine{};
}
}  // namespace

Widget* Widget::Of(const SceneObject& object) {
    return static_cast<Widget*>(object.Get(StaticType()));
}

Widget* Widget::ParentWidget() const {
    for (const SceneObject* object = Object().Parent(); object; object = object->Parent()) {
        if (Widget* widget = Of(*object)) return widget;
    }
    return nullptr;
}

Vec2 Widget::Size() {
    RebuildLayout();
    return m_Size;
}

Rect Widget::LocalRect() {
    RebuildLayout();
    return LaidOutRect();
}

Rect Widget::ScreenRect() {
    const Rect local = LocalRect();
    const Affine toScreen = SpaceToScreen(Object()) * Object().WorldTransform();
    const Vec2 half = local.Size() * 0.5f;
    // Adding the absolute half axes gives the upright box of a rotated one: 100 by 40 turned by 90
    // degrees has half axes (0, 50) and (-20, 0), so the reach is (20, 50) and the box 40 by 100.
    const Vec2 reach = glm::abs(toScreen.xAxis * half.x) + glm::abs(toScreen.yAxis * half.y);
    return Rect::Around(toScreen.Point(local.Center()), reach * 2.0f);
}

Vec2 Widget::ScreenToLocal(Vec2 screenPoint) {
    RebuildLayout();
    return (SpaceToScreen(Object()) * Object().WorldTransform()).Inverse().Point(screenPoint);
}

void Widget::SetScreenPosition(Vec2 screenPoint) {
    RebuildLayout();
    SetPosition(SpaceToScreen(Object()).Inverse().Point(screenPoint));
}

Vec2 Widget::At() {
    RebuildLayout();
    // Includes a move made by hand since the last layout, which `at` has not absorbed yet.
    return at + Object().LocalPosition() - m_Placed;
}

void Widget::SetAt(Vec2 offset) {
    RebuildLayout();
    // `m_Placed - at` is the home position, so this is home plus the new offset: placed at 110
    // with `at` 10, an offset of 30 gives 130. A pending move by hand is dropped.
    m_Placed += offset - at;
    at = offset;
    Object().SetLocalPosition(m_Placed);
}

void Widget::SetSize(Vec2 newSize) {
    if (newSize == FixedSize()) return;
    size.value = newSize;
    // A separate width or height would win over `size` in FixedSize.
    width = height = std::nullopt;
    Invalidate();
}

Anchor Widget::GetAnchor() const {
    const bool fills = !HasContent() && FixedSize() == Vec2(Length::k_Auto);
    return anchor.value_or(fills ? Anchor::Fill() : Anchor{});
}

void Widget::SetAnchor(Anchor newAnchor) {
    anchor = newAnchor;
    Invalidate();
}

Vec2 Widget::Pivot() const {
    if (pivot) return *pivot;
    if (!anchor) return Vec2(0.5f);
    // A corner or an edge of the parent holds the same one of the widget; anywhere else holds its middle.
    const auto along = [](float min, float max) { return min == max && (min == 0 || min == 1) ? min : 0.5f; };
    return {along(anchor->min.x, anchor->max.x), along(anchor->min.y, anchor->max.y)};
}

void Widget::SetPivot(Vec2 newPivot) {
    pivot = newPivot;
    Invalidate();
}

void Widget::SetMargin(const Insets& newMargin) {
    if (std::exchange(margin, newMargin) != newMargin) Invalidate();
}

Vec2 Widget::FixedSize() const {
    return {width ? width->value : size.value.x, height ? height->value : size.value.y};
}

float Widget::PreferredWidth() {
    if (!m_PreferredWidth) {
        const float fixed = FixedSize().x;
        // A fixed size ignores the limits. If the limits cross, the maximum wins.
        m_PreferredWidth = fixed >= 0 ? fixed : std::min(std::max(ContentWidth(), minWidth), maxWidth);
    }
    return *m_PreferredWidth;
}

float Widget::PreferredHeight(float atWidth) {
    if (const float fixed = FixedSize().y; fixed >= 0) return fixed;
    // Holds a single answer, so asking about another width computes the height again.
    if (!m_PreferredHeight || m_PreferredHeight->x != atWidth) {
        m_PreferredHeight = Vec2(atWidth, std::min(std::max(ContentHeight(atWidth), minHeight), maxHeight));
    }
    return m_PreferredHeight->y;
}

void Widget::Invalidate() {
    m_IsDirty = true;
    // Cached sizes go even when the widget is hidden, so showing it later cannot bring back stale
    // ones.
    m_PreferredWidth.reset();
    m_PreferredHeight.reset();
    // What is hidden waits: showing it tells the parent.
    if (!IsActive()) return;
    if (Widget* parent = ParentWidget()) {
        parent->Invalidate();
    } else if (!std::exchange(m_IsQueued, true)) {
        g_DirtyRoots.emplace_back(this);
    }
}

void Widget::RebuildLayout() {
    Widget* parent = ParentWidget();
    // The top goes first, because a parent's new size usually lays this widget out too. Only a
    // widget that is still dirty afterwards anchors itself.
    if (parent) parent->RebuildLayout();
    if (m_IsDirty) AnchorIn(parent ? parent->LaidOutRect() : RootArea());
}

void Widget::RebuildAll() {
    // The size starts at zero, so the first real view size also invalidates the canvases. Each
    // canvas object must carry a widget.
    if (std::exchange(g_ViewSize, View::size()) != View::size()) {
        for (const Ref<Canvas>& canvas : World::FindAll<Canvas>()) Of(canvas->Object())->Invalidate();
    }
    for (const Ref<Widget>& root : g_DirtyRoots) {
        if (!root) continue;
        root->m_IsQueued = false;
        // A root hidden by something above it leaves the queue but stays dirty.
        if (root->IsActiveInHierarchy()) root->RebuildLayout();
    }
    g_DirtyRoots.clear();
}

Rect Widget::RootArea() const {
    const Ref<Canvas> canvas = Get<Canvas>();
    return canvas && !canvas->world ? View::rect() : Rect{};
}

void Widget::PlaceIn(const Rect& slot) {
    m_IsSizedByParent = true;
    m_LiftedFrom = nullptr;
    Resize(slot.Size());
    // The object's position is its pivot: a slot at (10, 20) of 100 by 50 with a centred pivot
    // gives (60, 45).
    MoveTo(slot.min + Pivot() * m_Size, true);
}

void Widget::AnchorIn(const Rect& area) {
    const Anchor hold = GetAnchor();
    // For a parent spanning -100 to 100, an anchor from 0 to 1 with margins of 10 gives a span of
    // -90 to 90, so a width of 180.
    const Rect span = margin.Shrink({area.min + area.Size() * hold.min, area.min + area.Size() * hold.max});
    Vec2 newSize = m_Size;
    if (!m_LiftedFrom) {
        m_IsSizedByParent = hold.min != hold.max;
        // Each axis decides alone: a point anchor takes the preferred size, a stretched one the
        // span up to the maximum. Width comes first because the height may depend on it.
        newSize.x = hold.min.x == hold.max.x ? PreferredWidth() : std::min(span.Size().x, maxWidth);
        newSize.y = hold.min.y == hold.max.y ? PreferredHeight(newSize.x) : std::min(span.Size().y, maxHeight);
    }
    Resize(newSize);
    MoveTo(span.min + span.Size() * Pivot(), false);
}

void Widget::Resize(Vec2 newSize) {
    newSize = glm::max(newSize, Vec2(0));
    // An unchanged, clean widget ends the descent here, which spares its whole subtree.
    if (!m_IsDirty && newSize == m_Size) return;
    m_Size = newSize;
    // Cleared before the children are placed, since a child's getter rebuilds its ancestors and
    // would otherwise enter this layout again.
    m_IsDirty = false;
    const Rect rect = LaidOutRect();
    Arrange(rect);
    AnchorChildren(Object(), rect);
}

void Widget::AnchorChildren(const SceneObject& parent, const Rect& area) {
    const bool isArranged = IsLayout() && &parent == &Object();
    for (const SceneObject* child : parent.Children()) {
        if (!child->IsActive()) continue;
        if (Widget* widget = Of(*child); !widget) {
            // Plain objects have no rectangle, so widgets below them anchor to the nearest widget
            // above, even inside a layout.
            AnchorChildren(*child, area);
        } else if (!isArranged || widget->IsAnchored()) {
            widget->AnchorIn(area);
        }
    }
}

void Widget::MoveTo(Vec2 home, bool isInLayout) {
    const Vec2 position = Object().LocalPosition();
    if (position != m_Placed) {
        if (m_WasPlaced && m_PlacedUnder.Get() == Object().Parent()) {
            // Moved by hand under the same parent: with `at` 10 and placed at 60, a drag to 75
            // makes `at` 25, and the object stays at 75.
            at += position - m_Placed;
        } else if (!isInLayout) {
            // On a first placement or under a new parent, the widget stays where it stands. A
            // layout's slot overrides that position instead.
            at = position - home;
        }
    }
    m_WasPlaced = true;
    m_PlacedUnder = Object().Parent();
    m_Placed = home + at;
    Object().SetLocalPosition(m_Placed);
}

void Widget::OnCreated() {
    if (Of(Object()) != this) {
        Log::Error(fmt::format("{} has two widgets: make the {} its tag, or a child", Object().Path(), Type().name));
    }
    Invalidate();
}

void Widget::OnEnabled() {
    // A parent that is a widget hears of this by itself.
    if (!Object().Parent() || !Of(*Object().Parent())) Invalidate();
}

void Widget::OnParentChanged() {
    SceneObject* parent = Object().Parent();
    const Vec2 position = Object().LocalPosition();
    if (m_LiftedFrom && m_LiftedFrom.Get() == parent) {
        m_LiftedFrom = nullptr;
        at = m_AtBeforeLift;
        // Taking the current position as the placed one keeps the trip from counting as a move by
        // hand.
        m_Placed = position;
    } else if (!m_LiftedFrom && m_IsSizedByParent && m_PlacedUnder.Get() != parent && position != m_Placed) {
        // Only a widget sized by its parent, and whose position changed along with the parent,
        // counts as lifted. AnchorIn then leaves its size alone.
        m_LiftedFrom = m_PlacedUnder;
        m_AtBeforeLift = at;
    }
    Invalidate();
}
