/*
 * Holds a unit's damage back from the attack's animation event until its projectile arrives.
 * Either that arrival or the end of the animation then counts the attack, but not both.
 */
#include "game/battle/units/ProjectileUnit.h"

#include "game/audio/CommonSoundManager.h"
#include "game/battle/buildings/BuildingControllerUnit.h"
#include "game/battle/units/Projectile.h"
#include "game/tables/records/BuildingData.h"

DEFINE_COMPONENT(ProjectileUnit)

void ProjectileUnit::AnimEvent_Attack() {
    Aim();
    const auto projectile = m_BuildingController->GetObject_IncludePrevUnits(projectilePrefab->name);
    // Without a copy from the pools the hit lands at once, so the attack still does its damage.
    if (!projectile) return OnAttackCallback();
    projectile->Get<Projectile>()->Init(Position() + projectileStartPosition, m_TargetHitPosition, m_OnArrival);
}

void ProjectileUnit::OnAttackCallback() {
    ApplyDamage();
    CommonSoundManager::PlaySound(m_Data->projectileHitSound);
    if (nextAttackOnProjectileHit) NextAttack();
}

void ProjectileUnit::OnAttackStateExit() {
    if (!nextAttackOnProjectileHit) NextAttack();
}
