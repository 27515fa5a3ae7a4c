#include "engine/render/View.h"
#include "engine/ui/Widget.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/Value.h"

namespace {

/// The screen rectangle of the first visible widget of that name, so that a script can check that two do not overlap.
/// Without one, an object in the world, such as the monsters' root where they stand, is the point where it stands.
Rect ScreenRectOf(const std::string& name) {
    const SceneObject* inWorld = nullptr;
    for (SceneObject* object : Objects::Matching({name})) {
        if (Objects::WhyHidden(*object)) continue;
        if (Widget* widget = Widget::Of(*object)) return widget->ScreenRect();
        if (!inWorld) inWorld = object;
    }
    if (!inWorld) throw Value::Unavailable(name + " is not visible");
    const Vec2 point = Objects::ScreenCenter(*inWorld);
    return {point, point};
}

// In pixels from the top of the screen, as in pictures and `tree`.
const Value k_Top("top.", [](const std::string& name) { return View::ToPixel(ScreenRectOf(name).max).y; });
const Value k_Bottom("bottom.", [](const std::string& name) { return View::ToPixel(ScreenRectOf(name).min).y; });
const Value k_Left("left.", [](const std::string& name) { return View::ToPixel(ScreenRectOf(name).min).x; });
const Value k_Right("right.", [](const std::string& name) { return View::ToPixel(ScreenRectOf(name).max).x; });

}  // namespace
