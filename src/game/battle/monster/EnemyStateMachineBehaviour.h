#pragma once

#include "engine/animation/StateBehaviour.h"

/// Hears when a body enters or leaves its states.
class IEnemyState {
public:
    virtual ~IEnemyState() = default;

    virtual void OnAppearStateExit() = 0;
    virtual void OnAttackStateExit() = 0;
    virtual void OnAttack2StateExit() = 0;
    virtual void OnHitStateExit() = 0;
    virtual void OnDieStateEnter() = 0;
    virtual void OnDieStateExit() = 0;
    virtual void OnFailStateEnter() = 0;
    virtual void OnFailStateExit() = 0;
};

/// The base of state behaviours that only pass the news on to a listener, if there is one.
class EnemyStateMachineBehaviour : public StateBehaviour {
public:
    IEnemyState* enemyState = nullptr;
};
