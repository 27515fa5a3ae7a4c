#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Says where a giant's body can be hit, and where its weak point may show.
class HitArea : public Component {
public:
    /// Relative to the body's feet.
    std::vector<Rect> areas;
    std::vector<Ref<SceneObject>> weakPointTransforms;

    /// The areas where they now lie in the world.
    std::vector<Rect> GetHitArea() const;

    COMPONENT(HitArea, Component, FIELDS(areas), OPTIONAL(weakPointTransforms))
};

/// Boxes that are given relative to an upright object, in the world.
std::vector<Rect> BoxesInWorld(std::vector<Rect> boxes, const SceneObject& owner);
