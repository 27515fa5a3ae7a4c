#pragma once

#include "engine/scene/Component.h"

/// The bounds of a random number of seconds.
struct MinMaxRange {
    float min = 1;
    float max = 10;

    RECORD(MinMaxRange, FIELDS(min, max))
};

/// The enemy's attack clock. An attack is only an animation; its events shake the camera and start fires.
class MonsterAttack : public Component {
public:
    MinMaxRange startDelay, waveAttackPeriod, bossAttackPeriod, torvanaxAttackPeriod;

    void StartAttack();
    void StopAttack() { m_Coro.Stop(); }
    void ResetTimer();

    COMPONENT(MonsterAttack, Component, FIELDS(startDelay, waveAttackPeriod, bossAttackPeriod, torvanaxAttackPeriod))

private:
    Routine Attack();

    float m_RemainTime = 0;
    RoutineHandle m_Coro;
};
