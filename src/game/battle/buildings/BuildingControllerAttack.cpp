/*
 * Plays a turret's attack as a chain of routines. Action and Attack pick the effect of the current
 * grade and start AttackCoro, which shows the launch, waits for the projectile's flight or for a
 * plain delay, shows the beam and explosion, and then lets DamageCoro land the hits. The target is
 * read once at the start, so the visuals keep to that spot even if the monster moves.
 */
#include "game/battle/buildings/BuildingControllerAttack.h"

#include "engine/particles/Particles.h"
#include "game/audio/CommonSoundManager.h"
#include "game/battle/buildings/Strike.h"
#include "game/battle/monster/Monster.h"
#include "game/battle/units/Tracer.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/stage_events/camera/CameraManager.h"
#include "game/state/records/BuildingSave.h"
#include "game/tables/records/BuildingData.h"

DEFINE_COMPONENT(BuildingControllerAttack)

namespace {
/// A projectile has arrived when its squared distance to the target is less.
constexpr float k_Threshold = 1;

void Replay(Particles& particles, Vec2 position) {
    particles.SetPosition(position);
    particles.SetActive(true);
    particles.Clear();
    particles.Play();
}
}  // namespace

const AttackEffect* BuildingControllerAttack::attackEffect() const {
    // A missing save and a grade past the end of the list both give null, which makes Attack do
    // nothing. With three effects, grades 0 to 2 have one and grade 3 has none.
    return save && save->grade < std::ssize(attackEffects) ? &attackEffects[static_cast<size_t>(save->grade)] : nullptr;
}

void BuildingControllerAttack::Action(int count) {
    if (!IsBuilt()) return;
    BuildingController::Action(count);
    Attack();
}

void BuildingControllerAttack::Attack() {
    if (const AttackEffect* effect = attackEffect()) StartRoutine(AttackCoro(effect));
}

// The routines hold a pointer into attackEffects across many frames, so the vector must not grow
// or shrink while an attack runs.
Routine BuildingControllerAttack::AttackCoro(const AttackEffect* effect) {
    const Vec2 muzzle = Position() + effect->muzzle;
    const Vec2 target = Monster::Instance().GetHitPosition();
    if (effect->launchEffect) Replay(*effect->launchEffect, muzzle);
    if (effect->launchEffectOnTarget) Replay(*effect->launchEffectOnTarget, target);
    if (effect->launchEffect || effect->launchEffectOnTarget) CommonSoundManager::PlaySound(m_Data->attackSound);

    if (effect->hasProjectile) {
        co_await ProjectileCoro(effect, target);
    } else {
        co_await Seconds(effect->damageDelay);
    }

    if (effect->beam) effect->beam->Fire(muzzle, target);
    if (effect->explosionEffect) {
        Replay(*effect->explosionEffect, target);
        if (effect->explosionDelay > 0) co_await Seconds(effect->explosionDelay);
        CommonSoundManager::PlaySound(m_Data->projectileHitSound);
    }
    co_await DamageCoro(effect);
}

Routine BuildingControllerAttack::ProjectileCoro(const AttackEffect* effect, Vec2 target) {
    // Attacks that overlap share the object, so each keeps its own place.
    Vec2 position = Position() + effect->muzzle;
    SceneObject& projectile = *effect->projectile;
    projectile.SetPosition(position);
    projectile.SetRotation(AngleOf(target - position));
    projectile.SetActive(true);
    co_await Seconds(effect->launchDelay);

    // The target is fixed, so the flight ends within one unit of it. At speed 10, a shot from 5
    // units away covers about 4 of them and arrives in roughly 0.4 s.
    while (glm::dot(target - position, target - position) >= k_Threshold) {
        position = MoveTowards(position, target, projectileEffectSpeed * Time::Delta());
        projectile.SetPosition(position);
        co_await NextFrame();
    }
    projectile.SetActive(false);
}

Routine BuildingControllerAttack::DamageCoro(const AttackEffect* effect) {
    Strike strike{.origin = Position(), .damageTextType = m_Data->damageTextType};
    // Worked out once for the whole attack and then split evenly, so all its hits share one
    // isCritical. Damage of 90 with a damageCount of 3 lands as three hits of 30. The count must
    // not be zero.
    strike.damage = CalculateDamage(strike.isCritical) / effect->damageCount;
    const bool showsItsOwnImpact = effect->hasProjectile || effect->explosionEffect || effect->launchEffectOnTarget;
    strike.hitEffectType = m_Data->hitEffectType;

    for (int hit = 0; hit < effect->damageCount; ++hit) {
        // Read again for each hit, so these impacts follow a moving monster. The impact stays
        // unset when the effect has its own visuals at the target.
        if (!showsItsOwnImpact) strike.impact = Monster::Instance().GetHitPosition();
        strike.Land();
        CameraManager::Instance().ShakeByBuilding(buildingID);
        co_await Seconds(effect->damagePeriod);
    }
}

std::string BuildingControllerAttack::GetBuildingInfoText() const {
    return InfoText(ShownDps());
}

std::string BuildingControllerAttack::GetBuildingInfoTextOfNextGrade() const {
    return InfoText(ShownDpsAfterNextBoost());
}

std::string BuildingControllerAttack::InfoText(NumberSet dps) const {
    // The speed is the length of a period, so the product is the damage of one attack: 50 DPS at
    // speed 2 shows 100.
    return FormatGameText(MetaData::k_TextID_UI_Popup_Base_Info_Attack, FormatNumber(save->speed, 1), dps * save->speed,
                          dps);
}
