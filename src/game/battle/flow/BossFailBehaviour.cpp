#include "game/battle/monster/EnemyStateMachineBehaviour.h"

/// Tells the listener, if there is one, of a boss's fail state.
class BossFailBehaviour : public EnemyStateMachineBehaviour {
public:
    void OnStateEnter(Animator& /*animator*/) override {
        if (enemyState) enemyState->OnFailStateEnter();
    }

    void OnStateExit(Animator& /*animator*/) override {
        if (enemyState) enemyState->OnFailStateExit();
    }
};

STATE_BEHAVIOUR(BossFailBehaviour)
