/*
 * Works out whether an object can be seen and whether a press at its middle would reach it, and
 * words the reason when not. `WhyHidden` climbs from the object to the root and then tests a
 * widget against the clips above it. `ReachOf` takes the point from `ScreenCenter`, rules out
 * hidden and off-screen objects, and only then asks `Input` what lies at that point. An empty
 * optional means that no obstacle was found. The answers are worked out anew at each call from the
 * scene, the view and the input as they are now.
 */
#include "engine/input/HitBox.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/View.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "tools/playtest/Objects.h"

namespace {

constexpr float k_FaintestOpacity = 0.02f;

/// The part of the screen that the clipping widgets above leave to an object.
Rect WindowOf(const SceneObject& object) {
    // The climb starts at the parent, so a widget's own `clip` does not cut the widget itself.
    Rect window = View::rect();
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        Widget* widget = Widget::Of(*above);
        if (widget && widget->clip) window = window.Intersection(widget->ScreenRect());
    }
    return window;
}

std::optional<std::string> WhyWidgetHidden(Widget& widget) {
    const Rect rect = widget.ScreenRect();
    const Rect seen = rect.Intersection(WindowOf(widget.Object()));
    // A widget without area can still be in view: in a window from 0 to 100, one at 50 gives min =
    // max = 50 and passes. Testing `!seen.IsEmpty()` for it too would report each such widget as
    // hidden.
    const bool isInView = rect.IsEmpty() ? seen.min.x <= seen.max.x && seen.min.y <= seen.max.y : !seen.IsEmpty();
    if (isInView) return std::nullopt;
    const Vec2 pixel = View::ToPixel(rect.Center());
    return fmt::format("it is off the screen or scrolled out of view, at {:.0f} {:.0f}", pixel.x, pixel.y);
}

std::optional<std::string> WhyUnanswered(const PointerHandler& handler, const Input::Target& target) {
    const SceneObject& owner = handler.Object();
    const auto* control = dynamic_cast<const Control*>(&handler);
    // A disabled control comes first because it is the most exact reason and can be given by name.
    if (control && !control->IsInteractable()) return fmt::format("the control {} is disabled", owner.Name());
    if (!target.widget) return "the pointer passes through it: a Canvas or Group above it takes no input";
    if (!target.receiver) return "it does not answer: it is switched off, or a Group above it is not interactable";
    return std::nullopt;
}

std::optional<std::string> ObstacleAt(const SceneObject& object, Vec2 point) {
    const Input::Target target = Input::TargetAt(point);
    const PointerHandler* handler = object.GetInParents<PointerHandler>();
    // Either direction counts: a press on a button may land on its label, and a press on the label
    // may land on the button around it.
    const bool landsOnIt = target.widget && (target.widget->IsInside(object) || object.IsInside(*target.widget));
    if (target.widget && !landsOnIt) return fmt::format("it is covered by {}", target.widget->Path());

    // An object with no handler at or above it, such as a panel, is judged by the handler of the
    // widget that was hit.
    if (target.widget && !handler) handler = target.widget->GetInParents<PointerHandler>();
    if (handler) return WhyUnanswered(*handler, target);
    // Only objects without a handler get this far. With neither a handler nor a `HitBox` below,
    // nothing is held against the object, and it counts as reachable.
    if (object.GetInChildren<HitBox>() && !(target.worldObject && target.worldObject->IsInside(object))) {
        return target.worldObject ? fmt::format("it is covered by {}", target.worldObject->Path())
                                  : "its HitBox is switched off, or the world cannot be picked now";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Objects::WhyHidden(const SceneObject& object) {
    float opacity = 1;
    for (const SceneObject* step = &object; step; step = step->Parent()) {
        const auto who = [&] { return step == &object ? "it" : step->Path(); };
        if (!step->IsActive()) return who() + " is inactive";
        const Widget* widget = Widget::Of(*step);
        // Opacities multiply on the way up. An object at 0.1 in a parent at 0.1 comes to 0.01,
        // below the limit, and the parent is named because the product falls too low there.
        opacity *= widget ? widget->opacity : 1;
        if (opacity < k_FaintestOpacity) return who() + " is transparent";
        if (step->LocalScale().x * step->LocalScale().y == 0) return who() + " is scaled to nothing";
        const Canvas* canvas = step->GetPointer<Canvas>();
        if (canvas && !canvas->IsEnabled()) return who() + " has its Canvas switched off";
    }
    Widget* widget = Widget::Of(object);
    return widget ? WhyWidgetHidden(*widget) : std::nullopt;
}

Vec2 Objects::ScreenCenter(const SceneObject& object) {
    // Only the part left by the clips counts, so a button from 0 to 100 that is cut at 60 is
    // pressed at 30, where it can be seen.
    if (Widget* widget = Widget::Of(object)) return widget->ScreenRect().Intersection(WindowOf(object)).Center();
    if (const Canvas* canvas = Canvas::Above(object)) return canvas->ToScreen().Point(object.Position());
    const HitBox* box = object.GetInChildren<HitBox>();
    return Camera::CurrentToScreen().Point(box ? box->Object().WorldTransform().Point(box->center) : object.Position());
}

Objects::Reach Objects::ReachOf(const SceneObject& object) {
    const Vec2 point = ScreenCenter(object);
    std::optional<std::string> obstacle = WhyHidden(object);
    // `WhyHidden` compares only widgets with the view, so other objects need this test before the
    // hit test.
    if (!obstacle && !View::rect().Contains(point)) obstacle = "it is off the screen";
    if (!obstacle) obstacle = ObstacleAt(object, point);
    return obstacle ? Reach{.obstacle = *obstacle} : Reach{.point = point};
}

Objects::Reach Objects::ReachOf(const Word& name) {
    const std::vector<SceneObject*> matches = Matching(name);
    if (matches.empty()) return {.obstacle = DescribeAbsence(name)};
    for (const SceneObject* match : matches) {
        if (Reach reach = ReachOf(*match); reach.point) return reach;
    }
    const SceneObject& first = *matches.front();
    // Every match has failed by now. The first one explains why, as `Matching` puts visible
    // objects first.
    return {.obstacle = fmt::format("{} cannot be pressed: {}", first.Path(), ReachOf(first).obstacle)};
}
