#pragma once

#include "engine/scene/Component.h"

/// Makes a world object pickable by touch while it is enabled: a box, or a circle when it has a radius.
class HitBox : public Component {
public:
    /// In the object's own units.
    Vec2 size{1, 1};
    Vec2 center{0, 0};
    float radius = 0;
    /// Where boxes overlap, the highest priority wins, then the one that stands lowest on the screen.
    int priority = 0;
    Event<> onTap;

    bool Contains(Vec2 worldPoint) const;
    static HitBox* Pick(Vec2 worldPoint);

    COMPONENT(HitBox, Component, FIELDS(size, center, radius, priority, onTap))

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
