/*
 * Keeps the enemy's HP and two separate locks against hits, one set by hand and one that follows
 * the monster's pause, and raises a hub event after each change.
 */
#include "game/battle/monster/Damageable.h"

#include "game/core/EventManager.h"
#include "game/core/TimeManager.h"

DEFINE_COMPONENT(Damageable)

void Damageable::OnStarted() {
    TimeManager::Instance().onChangePauseMonster.Add(
        this, [this](bool isPaused) { isPaused ? SetInvulnerableByTime() : UnsetInvulnerablyByTime(); });
}

void Damageable::SetHealth(NumberSet amount) {
    m_CurrentHealth = amount;
    Events().onMonsterSetHP.Raise();
}

void Damageable::TakeDamage(NumberSet amount) {
    if (amount < 0 || !isAlive()) return;
    // Stops at zero: 5 HP hit for 8 leaves 0, not -3.
    m_CurrentHealth = std::max(m_CurrentHealth - amount, NumberSet());
    Events().onMonsterChangeHP.Raise();
    if (!isAlive()) Events().onMonsterZeroHP.Raise();
}
