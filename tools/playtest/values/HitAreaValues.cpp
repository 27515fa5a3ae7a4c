#include "engine/input/HitBox.h"
#include "engine/render/Camera.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/Value.h"

namespace {

/// The narrower side of an object's hit area as it stands on the screen, in canvas units: what a finger has to find.
double NarrowestOnScreen(const std::string& name) {
    const std::vector<SceneObject*> matches = Objects::Matching({name});
    const Ref<HitBox> box = matches.empty() ? nullptr : matches.front()->Get<HitBox>();
    if (!box) throw Value::Unavailable(name + " has no hit area");
    const Affine toScreen = Camera::CurrentToScreen() * box->Object().WorldTransform();
    const Vec2 extent = box->radius > 0 ? Vec2(2 * box->radius) : box->size;
    return std::min(glm::length(toScreen.xAxis) * extent.x, glm::length(toScreen.yAxis) * extent.y);
}

const Value k_HitArea("hitArea.", &NarrowestOnScreen);

}  // namespace
