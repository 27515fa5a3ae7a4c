#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/core/DateTime.h"

/// Draws its targets towards the middle of a circle while they are inside it: hard at the middle, not at all at the
/// rim.
class Gravity : public Component {
public:
    float force = 1;
    /// Pushes instead.
    bool inverse = false;
    bool alwaysActive = false;
    std::vector<Ref<SceneObject>> targets;
    float radius = 1;
    Vec2 offset{0};

    void Activate(double seconds);
    void Deactivate() { m_Active = false; }

    COMPONENT(Gravity, Component, FIELDS(force, inverse, alwaysActive, radius, offset), OPTIONAL(targets),
              ACTIONS(Activate, Deactivate))

protected:
    void OnCreated() override { m_Center = Position() + offset; }
    void OnFrame() override;

private:
    Vec2 PullAt(Vec2 point) const;

    bool m_Active = false;
    DateTime m_ExpireTime;
    Vec2 m_Center{0};
};
