/*
 * Keeps a list of the enabled canvases, draws one through a CanvasPainter and finds the widget
 * under the pointer. Canvases enter the list when enabled and leave it when disabled, and a
 * pointer search sorts it in place from front to back. The search starts at canvases that stand
 * alone and reaches those drawn in place by walking down the hierarchy, so what is hit follows
 * what is drawn on top.
 */
#include "engine/ui/Canvas.h"

#include <ranges>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/Group.h"
#include "engine/ui/PointerHandler.h"

DEFINE_COMPONENT(Canvas)

namespace {
std::vector<Canvas*> g_Running;
int g_Births = 0;

bool LetsPointerThrough(const SceneObject& object) {
    const auto* group = static_cast<const Group*>(object.Get(Group::StaticType()));
    return group && group->IsEnabled() && !group->blocksInput;
}

// A search starts at the canvas's own object and would miss a group further up that lets the
// pointer through, so the ancestors are checked here.
bool IsBelowOpenGroup(const SceneObject* object) {
    return object && (LetsPointerThrough(*object) || IsBelowOpenGroup(object->Parent()));
}

// A solid widget stops the pointer by itself; otherwise a running handler on the same object has
// to ask for it.
bool CatchesPointer(const Widget& widget) {
    if (widget.solid && widget.IsRunning()) return true;
    return std::ranges::any_of(widget.Object().Components(), [](const auto& component) {
        return component->IsRunning() && component->Type().IsA(PointerHandler::StaticType()) &&
               static_cast<const PointerHandler&>(*component).CatchesPointer();
    });
}

// A transform with a determinant of 0, such as one scaled to nothing, has no inverse, so its
// widget covers no point.
bool Covers(const Widget& widget, Vec2 point) {
    const Affine& transform = widget.Object().WorldTransform();
    return transform.Determinant() != 0 && widget.LaidOutRect().Contains(transform.Inverse().Point(point));
}

/// Searches against the drawing order. The point is in the canvas's space.
Widget* FindTopmost(const SceneObject& object, const Canvas* canvas, Vec2 point) {
    if (!object.IsActiveInHierarchy() || LetsPointerThrough(object)) return nullptr;
    if (const auto* own = static_cast<const Canvas*>(object.Get(Canvas::StaticType())); own && own != canvas) {
        // A canvas that sorts alone gets its own turn in WidgetAt; searching it here too would
        // give it the wrong depth.
        if (own->sortAlone || !own->IsRunning()) return nullptr;
        // From here down the inner canvas's `takesInput` counts, not that of the outer one.
        canvas = own;
    }
    Widget* widget = Widget::Of(object);
    // Children are cut to a clipping widget, so a point outside it can hit nothing below it
    // either.
    if (widget && widget->clip && !Covers(*widget, point)) return nullptr;
    // Later children are drawn over earlier ones, and all of them over their parent, so the last
    // child is asked first and the widget itself at the end.
    for (const SceneObject* child : std::views::reverse(object.Children())) {
        if (Widget* found = FindTopmost(*child, canvas, point)) return found;
    }
    return widget && canvas->takesInput && CatchesPointer(*widget) && Covers(*widget, point) ? widget : nullptr;
}
}  // namespace

Canvas::Canvas() : m_Birth(++g_Births) {
    layer = SortingLayer::Ui();
}

// Order 0 puts a nested canvas back in place among the widgets around it, even if it sorted alone
// before.
void Canvas::SetOrder(int newOrder) {
    order = newOrder;
    sortAlone = order != 0;
}

Canvas* Canvas::Above(const SceneObject& object) {
    if (Component* own = object.Get(StaticType())) return static_cast<Canvas*>(own);
    return object.Parent() ? Above(*object.Parent()) : nullptr;
}

bool Canvas::IsDrawn(const SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return false;
    // A canvas with an order of its own is drawn whether or not the one around it is.
    for (const Canvas* canvas = Above(object); canvas; canvas = canvas->StandsAlone() ? nullptr : canvas->Outer()) {
        if (!canvas->IsEnabled()) return false;
    }
    return true;
}

Canvas* Canvas::Outer() const {
    return Object().Parent() ? Above(*Object().Parent()) : nullptr;
}

// The outermost canvas decides; `world` on a nested one has no effect here.
Space Canvas::space() const {
    if (const Canvas* outer = Outer()) return outer->space();
    return world ? Space::World : Space::Screen;
}

Affine Canvas::ToScreen() const {
    return space() == Space::World ? Camera::CurrentToScreen() : Affine{};
}

Widget* Canvas::WidgetAt(Vec2 screenPoint) {
    // The search reads laid-out rectangles, so pending layouts have to be settled first.
    Widget::RebuildAll();
    // Descending by layer, then order, then birth: with the first two equal, the canvas
    // constructed last is searched first.
    std::ranges::sort(g_Running, std::greater(),
                      [](const Canvas* canvas) { return std::tuple(canvas->layer, canvas->order, canvas->m_Birth); });
    for (const Canvas* canvas : g_Running) {
        if (!canvas->StandsAlone() || IsBelowOpenGroup(canvas->Object().Parent())) continue;
        const Vec2 point = canvas->ToScreen().Inverse().Point(screenPoint);
        if (Widget* found = FindTopmost(canvas->Object(), canvas, point)) return found;
    }
    return nullptr;
}

void Canvas::Draw(DrawList& list) {
    Widget::Of(Object())->RebuildLayout();
    CanvasPainter(*this, list).Paint();
}

void Canvas::OnCreated() {
    // Unlike SetOrder, this keeps a `sortAlone` that was already set while the order is 0.
    sortAlone = sortAlone || order != 0;
    // Only an outermost world canvas is scaled, since a nested one already inherits the scale. A
    // local scale other than 1 is taken as chosen and kept.
    if (world && !Outer() && Object().LocalScale() == Vec2(1)) Object().SetLocalScale(1 / k_PixelsPerUnit);
}

void Canvas::OnEnabled() {
    DrawGroup::OnEnabled();
    g_Running.push_back(this);
}

void Canvas::OnDisabled() {
    DrawGroup::OnDisabled();
    std::erase(g_Running, this);
}
