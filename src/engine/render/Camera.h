#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Looks straight at the world from its object's position. Of the enabled cameras, the one with the highest priority
/// is in use; with none, the world's origin is in the middle of the screen and a unit is 100 canvas units.
class Camera : public Component {
public:
    /// Half the height of the view, in world units.
    float halfHeight = 6.4f;
    int priority = 0;
    Color background{0, 0, 0, 1};

    /// The camera in use, or null.
    static Camera* Current();
    /// From the world to canvas units through the camera in use, or as described above when there is none.
    static Affine CurrentToScreen();

    /// Width over height.
    float aspect() const;
    Rect visibleRect() const;
    Affine toScreen() const;

    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;
    /// (0, 0) is the screen's bottom-left corner and (1, 1) its top-right.
    Vec2 WorldToViewport(Vec2 point) const;
    Vec2 ViewportToWorld(Vec2 point) const;

    COMPONENT(Camera, Component, FIELDS(halfHeight, priority, background))

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
