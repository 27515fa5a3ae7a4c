#pragma once

#include "engine/scene/Component.h"
#include "game/core/NumberSet.h"

/// Holds the enemy's HP, knows whether it can be hit, and tells the hub of every change.
class Damageable : public Component {
public:
    bool invulnerable() const { return m_Invulnerable || m_InvulnerableByTime; }
    NumberSet currentHealth() const { return m_CurrentHealth; }
    bool isAlive() const { return m_CurrentHealth.number > 0; }
    bool isHittable() const { return isAlive() && !invulnerable(); }

    void SetInvulnerable(bool value) { m_Invulnerable = value; }
    void SetInvulnerableByTime() { m_InvulnerableByTime = true; }
    void UnsetInvulnerablyByTime() { m_InvulnerableByTime = false; }

    void SetHealth(NumberSet amount);
    /// Does not ask whether the enemy is invulnerable. Zero HP is reported once in a life.
    void TakeDamage(NumberSet amount);

    COMPONENT(Damageable, Component)

protected:
    void OnStarted() override;

private:
    bool m_Invulnerable = false;
    NumberSet m_CurrentHealth;
    bool m_InvulnerableByTime = false;
};
