#pragma once

#include "game/battle/units/Unit.h"

class Particles;

/// A unit that takes off, attacks in flight and leaves. It opens fire where the last segment of its path enters its
/// target circle, so a path that misses the circle deals nothing.
class PlaneUnit : public Unit {
public:
    /// In the world.
    Vec2 targetPosition{0};
    float targetRadius = 0;
    Ref<SpriteRenderer> shadow;
    Ref<SceneObject> tailSmoke;
    Ref<Particles> tailFire;
    float taxiingTime = 1.4f;
    float taxiingSpeedRate = 0.3f;
    /// From lighting the engines until the climb.
    float takeOffWaitTime = 0.5f;
    float initHeight = 0.1f;
    float maxHeight = 1.8f;
    /// Height gained in a second.
    float heightChange = 2;
    float attackSpeedRate = 1;

    void StartToMove() override;
    bool IsTargetInRange() const { return glm::distance(Position(), targetPosition) < targetRadius; }

    COMPONENT(PlaneUnit, Unit,
              FIELDS(targetPosition, targetRadius, shadow, tailSmoke, taxiingTime, taxiingSpeedRate, takeOffWaitTime,
                     initHeight, maxHeight, heightChange, attackSpeedRate),
              OPTIONAL(tailFire))

protected:
    void OnFrame() override;
    void BeforeInit() override;
    void SortOrder() override;
    void Flip() override;
    void OnArrivedLastPosition() override { ChangeState(State::Die); }
    void AfterLastAttack() override;

private:
    Routine TakeOffCoro();
    void ShowTail(bool show);
    void ChangeSortingLayer(bool isFlying);
    void SetHeight(float height);
    /// The shadow stays on the ground as the plane climbs.
    void SetShadowPosition();

    float m_Height = 0;
};
