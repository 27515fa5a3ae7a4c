#include "engine/input/HitBox.h"
#include "engine/render/Camera.h"
#include "engine/render/View.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/Value.h"

namespace {

Ref<HitBox> HitBoxOf(const std::string& name) {
    const std::vector<SceneObject*> matches = Objects::Matching({name});
    const Ref<HitBox> box = matches.empty() ? nullptr : matches.front()->Get<HitBox>();
    if (!box) throw Value::Unavailable(name + " has no hit area");
    return box;
}

Vec2 Extent(const HitBox& box) {
    return box.radius > 0 ? Vec2(2 * box.radius) : box.size;
}

/// The narrower side of an object's hit area as it stands on the screen, in canvas units: what a finger has to find.
double NarrowestOnScreen(const std::string& name) {
    const Ref<HitBox> box = HitBoxOf(name);
    const Affine toScreen = Camera::CurrentToScreen() * box->Object().WorldTransform();
    const Vec2 extent = Extent(*box);
    return std::min(glm::length(toScreen.xAxis) * extent.x, glm::length(toScreen.yAxis) * extent.y);
}

/// The share of an object's hit area, taken as the box around it, that lies on the screen: 1 when all of it shows.
double ShareOnScreen(const std::string& name) {
    const Ref<HitBox> box = HitBoxOf(name);
    const Affine toScreen = Camera::CurrentToScreen() * box->Object().WorldTransform();
    const Rect local = Rect::Around(box->center, Extent(*box));
    const Vec2 a = toScreen.Point(local.min), b = toScreen.Point(local.max);
    const Rect area{glm::min(a, b), glm::max(a, b)};
    const Rect shown = area.Intersection(View::rect());
    if (shown.IsEmpty()) return 0;
    return (shown.Size().x * shown.Size().y) / (area.Size().x * area.Size().y);
}

const Value k_HitArea("hitArea.", &NarrowestOnScreen);
const Value k_OnScreen("onScreen.", &ShareOnScreen);

}  // namespace
