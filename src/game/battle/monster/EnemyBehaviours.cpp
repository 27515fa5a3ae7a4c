#include "game/battle/monster/EnemyStateMachineBehaviour.h"
#include "game/battle/monster/Monster.h"
#include "game/battle/monster/MonsterAnimationController.h"

// Bodies are also shown outside the battle, where there is no monster to tell.

namespace {

/// Reports both ends of a body's entrance.
class EnemyAppearBehaviour : public StateBehaviour {
public:
    void OnStateEnter(Animator&) override {
        if (Monster::hasInstance()) Monster::Instance().OnAppearStart();
    }

    void OnStateExit(Animator&) override {
        if (Monster::hasInstance()) Monster::Instance().animController->OnMonsterAppearComplete();
    }
};

/// Reports that a body starts to die; the clip's last event reports the end.
class EnemyDieBehaviour : public StateBehaviour {
public:
    void OnStateEnter(Animator&) override {
        if (Monster::hasInstance()) Monster::Instance().OnDieStart();
    }
};

/// Tells the listener that a state was left.
template <void (IEnemyState::*Tell)()>
class ExitForwarder : public EnemyStateMachineBehaviour {
public:
    void OnStateExit(Animator&) override {
        if (enemyState) (enemyState->*Tell)();
    }
};

using EnemyAttackBehaviour = ExitForwarder<&IEnemyState::OnAttackStateExit>;
using EnemyAttack2Behaviour = ExitForwarder<&IEnemyState::OnAttack2StateExit>;
using EnemyHitBehaviour = ExitForwarder<&IEnemyState::OnHitStateExit>;

}  // namespace

STATE_BEHAVIOUR(EnemyAppearBehaviour)
STATE_BEHAVIOUR(EnemyDieBehaviour)
STATE_BEHAVIOUR(EnemyAttackBehaviour)
STATE_BEHAVIOUR(EnemyAttack2Behaviour)
STATE_BEHAVIOUR(EnemyHitBehaviour)
