/*
 * Passes the animator's state changes on to the Unit on the same object. The unit's virtual
 * methods decide what follows, so derived units need no behaviours of their own.
 */
#include "game/battle/units/UnitBehaviours.h"

#include "engine/animation/Animator.h"
#include "game/battle/units/Unit.h"

STATE_BEHAVIOUR(UnitAttackBehaviour)
STATE_BEHAVIOUR(UnitDieBehaviour)

void UnitAttackBehaviour::OnStateExit(Animator& animator) {
    animator.Get<Unit>()->OnAttackStateExit();
}

void UnitDieBehaviour::OnStateEnter(Animator& animator) {
    animator.Get<Unit>()->OnDieStateEnter();
}

void UnitDieBehaviour::OnStateExit(Animator& animator) {
    animator.Get<Unit>()->OnDieStateExit();
}
