#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/NumberSet.h"

class Animator;
class BuildingControllerUnit;
class SpriteRenderer;
class Tracer;
struct UnitData;

/// A pooled soldier or vehicle. It follows a smooth curve from its building, spreads one roll of that building's damage
/// over its attacks, and goes back to its pool.
///
/// Its animator drives the fight: state 1 is the attack, which calls `AnimEvent_Attack` and has a UnitAttackBehaviour,
/// and "Die" has a UnitDieBehaviour. Both must come to an end.
class Unit : public Component {
public:
    enum class State { Spawn, Move, Attack, Die, Fever, Idle, MoveAway };

    static constexpr int k_AttackClip = 1;

    bool useSortingOrder = true;
    /// Shifts the height that it is sorted by.
    float offsetY = 0;
    /// Curve points for each segment of the path.
    int splineResolution = 5;
    float effectSizeMultiplier = 1;
    Ref<SpriteRenderer> body;
    /// Where the tracer leaves it while it faces right.
    Vec2 muzzle{0};
    /// Shows the shot of a unit whose hits land at once.
    Ref<Tracer> tracer;

    /// The curve through a path, with `resolution` points on each of its stretches. A point at the origin is taken
    /// for a missing one, so the curve does not bend towards it as it passes its neighbours.
    static std::vector<Vec2> GenerateCurvePoints(std::span<const Vec2> moves, int resolution);
    static void GenerateCurvePoints(std::span<const Vec2> moves, int resolution, std::vector<Vec2>& curve);

    virtual void Init(Vec2 startPosition, std::span<const Vec2> movePositions, std::string_view unitID,
                      BuildingControllerUnit& buildingController);
    State state() const { return m_State; }
    /// The building's damage, spread over this whole run.
    NumberSet dps() const { return m_DPS; }
    /// Runs as the die animation starts, and so not when the pool is reset.
    void AddDieCallback(Callback callback);
    void AttachBuffEffect();

    virtual void StartToMove();
    virtual void Fever();
    void Idle();

    // For the animator.
    virtual void AnimEvent_Attack();
    virtual void OnAttackStateExit() { NextAttack(); }
    virtual void OnDieStateEnter();
    virtual void OnDieStateExit() { SetActive(false); }

    COMPONENT(Unit, Component, FIELDS(useSortingOrder, offsetY, splineResolution, effectSizeMultiplier, body, muzzle),
              OPTIONAL(tracer), ACTIONS(AnimEvent_Attack))

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override { DetachBuffEffect(); }

    virtual void BeforeInit() {}
    virtual void SortOrder();
    virtual void Flip();
    virtual void OnArrivedLastPosition();
    virtual void NextAttack();
    virtual void AfterLastAttack() { ChangeState(State::Die); }

    void ChangeState(State state);
    void UpdateMove();
    bool IsOnLastSegment() const;
    /// Picks the point on the monster, and plays the shot's sound.
    void Aim();
    void ApplyDamage();

    std::shared_ptr<const UnitData> m_Data;
    Ref<BuildingControllerUnit> m_BuildingController;
    Vec2 m_TargetHitPosition{0};
    float m_Speed = 0;
    float m_TargetSpeed = 0;
    float m_MaxSpeed = 0;

private:
    float CurveLength() const;
    void SetNextMovePosition();
    void DetachBuffEffect();

    Ref<Animator> m_Animator;
    std::vector<Vec2> m_CurvePointList;
    Vec2 m_TargetPosition{0};
    size_t m_MovePositionIndex = 0;
    State m_State = State::Spawn;
    float m_SpawnTimeLeft = 0;
    int m_RemainAttackCount = 0;
    float m_AttackAnimationLength = 0.5f;
    NumberSet m_DPS;
    std::vector<Callback> m_DieCallbacks;
    Ref<SceneObject> m_BuffEffect;
};
