#include "engine/render/View.h"
#include "engine/ui/Widget.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/Value.h"

namespace {

/// The screen rectangle of the first visible widget of that name, so that a script can check that two do not overlap.
Rect ScreenRectOf(const std::string& name) {
    for (SceneObject* object : Objects::Matching({name})) {
        Widget* widget = Widget::Of(*object);
        if (widget && !Objects::WhyHidden(*object)) return widget->ScreenRect();
    }
    throw Value::Unavailable(name + " is not a visible widget");
}

// In pixels from the top of the screen, as in pictures and `tree`.
const Value k_Top("top.", [](const std::string& name) { return View::ToPixel(ScreenRectOf(name).max).y; });
const Value k_Bottom("bottom.", [](const std::string& name) { return View::ToPixel(ScreenRectOf(name).min).y; });
const Value k_Left("left.", [](const std::string& name) { return View::ToPixel(ScreenRectOf(name).min).x; });
const Value k_Right("right.", [](const std::string& name) { return View::ToPixel(ScreenRectOf(name).max).x; });

}  // namespace
