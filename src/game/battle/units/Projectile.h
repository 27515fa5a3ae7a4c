#pragma once

#include "engine/scene/Component.h"

class Animator;

/// A pooled rocket or shell that flies to a point in a set time, paused or not. On arrival its animator is told
/// "Active", and must then hide it.
class Projectile : public Component {
public:
    float time = 0.5f;
    /// The progress is raised to this power: above 1, it starts slowly.
    float acceleration = 1;
    /// Bends a straight flight into an arc.
    float gravity = 0;
    bool useCurvePath = false;
    /// The curve's control point, from the start.
    Vec2 initDirection{0};

    void Init(Vec2 startPosition, Vec2 targetPosition, Callback callback);

    COMPONENT(Projectile, Component, FIELDS(time, acceleration, gravity, useCurvePath, initDirection))

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    enum class State { Move, Die };

    void FlyCurve(float progress);
    void FlyArc(float progress);

    Ref<Animator> m_Animator;
    State m_State = State::Die;
    Vec2 m_StartPosition{0}, m_TargetPosition{0};
    Callback m_Callback;
    float m_Timer = 0;
};
