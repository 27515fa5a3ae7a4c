/*
 * Converts boxes set relative to a body into world boxes.
 */
#include "game/battle/monster/HitArea.h"

DEFINE_COMPONENT(HitArea)

std::vector<Rect> HitArea::GetHitArea() const {
    return BoxesInWorld(areas, Object());
}

// Takes the boxes by value, so the caller's own list stays relative.
std::vector<Rect> BoxesInWorld(std::vector<Rect> boxes, const SceneObject& owner) {
    const Affine& toWorld = owner.WorldTransform();
    // Two corners are enough because the owner is upright.
    for (Rect& box : boxes) box = {toWorld.Point(box.min), toWorld.Point(box.max)};
    return boxes;
}
