#pragma once

#include "engine/markup/Template.h"
#include "game/battle/units/Unit.h"

/// A unit whose hits land when its projectile does.
class ProjectileUnit : public Unit {
public:
    /// Its name chooses the copy from the building's pools.
    Asset<Template> projectilePrefab;
    /// From the unit.
    Vec2 projectileStartPosition{0};
    /// Otherwise the next attack follows the end of the attack's animation.
    bool nextAttackOnProjectileHit = true;

    void AnimEvent_Attack() override;
    void OnAttackStateExit() override;

    COMPONENT(ProjectileUnit, Unit, FIELDS(projectilePrefab, projectileStartPosition, nextAttackOnProjectileHit))

private:
    void OnAttackCallback();

    Callback m_OnArrival{this, &ProjectileUnit::OnAttackCallback};
};
