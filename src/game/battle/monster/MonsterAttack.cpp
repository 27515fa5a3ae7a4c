/*
 * Runs a countdown in fixed ticks and makes the monster attack whenever it drops below zero,
 * choosing evenly between two attacks. StartAttack replaces a running loop, and the loop ends by
 * itself once the monster is dead.
 */
#include "game/battle/monster/MonsterAttack.h"

#include "engine/os/Random.h"
#include "game/battle/monster/Monster.h"
#include "game/core/TimeManager.h"

DEFINE_COMPONENT(MonsterAttack)

namespace {
constexpr float k_TickSeconds = 0.5f;

float Draw(const MinMaxRange& range) {
    return Random::Game().Range(range.min, range.max);
}
}  // namespace

void MonsterAttack::StartAttack() {
    StopAttack();
    m_Coro = StartRoutine(Attack());
}

void MonsterAttack::ResetTimer() {
    const Monster& monster = Monster::Instance();
    const MinMaxRange& giantPeriod = monster.isTorvanax() ? torvanaxAttackPeriod : bossAttackPeriod;
    m_RemainTime = Draw(monster.isGiant() ? giantPeriod : waveAttackPeriod);
}

Routine MonsterAttack::Attack() {
    m_RemainTime = Draw(startDelay);
    while (true) {
        co_await Seconds(k_TickSeconds);
        // Ticks that end during a pause are not subtracted.
        if (TimeManager::Instance().isPausedMonster()) continue;
        Monster& monster = Monster::Instance();
        if (!monster.isAlive()) co_return;

        m_RemainTime -= k_TickSeconds;
        // Zero still waits: from 1.0 the ticks leave 0.5, 0 and -0.5, so the attack comes after
        // 1.5 s.
        if (m_RemainTime >= 0) continue;
        ResetTimer();
        Random::Game().Value() < 0.5f ? monster.Attack() : monster.Attack2();
    }
}
