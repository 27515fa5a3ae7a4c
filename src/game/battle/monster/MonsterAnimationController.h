#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class Animator;

/// Makes the bodies below it act as one enemy: a trigger reaches them one after another, and the monster hears only of
/// the last one to finish appearing or dying.
class MonsterAnimationController : public Component {
public:
    float hitOffsetPerMonster = 0.01f;

    void Clear();
    /// Takes charge of the bodies that are in place, in a random order.
    void SetAnimator();
    void Init();
    void ActiveChild();

    /// Replaces the rest of an unfinished sequence. A dying enemy takes no other trigger than "Die".
    void SetAllTrigger(std::string_view trigger, Callback onComplete = {}, float period = k_Period);
    void Appear();
    void Attack();
    void Attack2();
    void Hit();
    void Die();
    void ResetAllTriggers();
    void Freeze() { SetSpeed(0); }
    void Resume() { SetSpeed(1); }

    void OnMonsterAppearComplete();
    void OnMonsterDieComplete();

    COMPONENT(MonsterAnimationController, Component, FIELDS(hitOffsetPerMonster))

protected:
    void OnCreated() override;

private:
    static constexpr float k_Period = 0.1f;

    Routine SetAllTriggerCoro(std::string trigger, Callback onComplete, float period);
    void SetSpeed(float speed);

    std::vector<Ref<Animator>> m_Animators;
    RoutineHandle m_Sequence;
    bool m_Dying = false;
    int m_AppearCompleteCount = 0;
    int m_DieCompleteCount = 0;
};
