#pragma once

#include "engine/animation/StateBehaviour.h"

/// On a unit's attack state: counts the attack when it ends.
class UnitAttackBehaviour : public StateBehaviour {
public:
    void OnStateExit(Animator& animator) override;
};

/// On a unit's die state: runs its die callbacks at the start, and returns it to its pool at the end.
class UnitDieBehaviour : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override;
    void OnStateExit(Animator& animator) override;
};
