#pragma once

#include "engine/scene/Component.h"

class Animator;
struct Gesture;

/// A saucer that flies in, drifts about a box, hovers now and then, and leaves unless a tap brings it down.
class UFO : public Component {
public:
    /// The bubble that shows during a hover.
    Ref<SceneObject> msgObject;
    /// The most that chance adds to, or takes from, the speed and both hover times.
    float randomRange = 0;
    bool useShake = false;
    std::string shakeName;
    bool touchEnabled = true;
    bool moving = true;

    /// `deactiveCallback` runs however the flight ends, except by `Disable`.
    void Spawn(float duration, float speed, float stopPeriod, float stopDuration, Rect boundary,
               Callback ufoDestroyCallback, Callback deactiveCallback, Callback onTouch = {});
    void GoAway();
    void Stop();
    void Go();
    void Deactive();
    /// Removes it at once, telling nobody.
    void Disable();
    void AnimEvent_DestoryComplete();

    COMPONENT(UFO, Component, FIELDS(msgObject, randomRange, useShake, shakeName, touchEnabled, moving),
              ACTIONS(GoAway, Deactive, AnimEvent_DestoryComplete))

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    static constexpr float k_BoundaryOutterOffset = 3;

    void OnTouchDown(const Gesture& gesture);
    void OnTimePauseChange(bool paused);
    void SetMoving(bool isMoving);
    void ScheduleStop();
    Vec2 InsidePoint() const;
    Vec2 OutsidePoint() const;

    float m_Speed = 0, m_StopPeriod = 0, m_StopDuration = 0;
    bool m_IsDestroyed = false;
    bool m_IsGoAway = false;
    bool m_IsEntering = false;
    Rect m_Boundary;
    Vec2 m_TargetPosition{0};
    Ref<Animator> m_Animator;
    Callback m_TouchCallback, m_UFODestroyCallback, m_DeactiveCallback;
};
