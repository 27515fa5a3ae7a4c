#pragma once

#include "game/battle/buildings/BuildingController.h"

class Particles;
class Tracer;

/// How a turret of one grade shows an attack, and how it spreads the damage over time.
struct AttackEffect {
    Ref<Particles> launchEffect;
    Ref<Particles> launchEffectOnTarget;
    Ref<Particles> explosionEffect;
    float explosionDelay = 0;
    bool hasProjectile = false;
    Ref<SceneObject> projectile;
    float launchDelay = 0;
    /// Takes the place of the flight when there is no projectile.
    float damageDelay = 0;
    int damageCount = 1;
    float damagePeriod = 0.1f;
    /// Where shots leave the building, from its middle.
    Vec2 muzzle{0};
    /// Fired from the muzzle at the target as the explosion starts.
    Ref<Tracer> beam;

    RECORD(AttackEffect,
           FIELDS(explosionDelay, hasProjectile, launchDelay, damageDelay, damageCount, damagePeriod, muzzle),
           OPTIONAL(launchEffect, launchEffectOnTarget, explosionEffect, projectile, beam))
};

/// A building that shoots at the monster itself.
class BuildingControllerAttack : public BuildingController {
public:
    /// One for each grade.
    std::vector<AttackEffect> attackEffects;
    float projectileEffectSpeed = 10;

    /// One attack, however many periods have passed.
    void Action(int count) override;
    void Attack();
    /// Null for a grade that has none.
    const AttackEffect* attackEffect() const;
    std::string GetBuildingInfoText() const override;
    std::string GetBuildingInfoTextOfNextGrade() const override;

    COMPONENT(BuildingControllerAttack, BuildingController, FIELDS(attackEffects, projectileEffectSpeed))

private:
    Routine AttackCoro(const AttackEffect* effect);
    Routine ProjectileCoro(const AttackEffect* effect, Vec2 target);
    Routine DamageCoro(const AttackEffect* effect);
    std::string InfoText(NumberSet dps) const;
};
