/*
 * Turns requests for battle and city effects into pooled copies, which are found by the name of
 * their template. Hits and unit spawns first look their type up in a table, and building effects
 * choose between a small and a big template; both then reach the pool through StartEffect.
 * OnCreated fetches the pool, so it has to run before any of them. The scaffolding around a target
 * takes another path: a routine instantiates it and destroys it afterwards.
 */
#include "game/stage_events/effects/EffectManager.h"

#include "engine/os/Random.h"
#include "engine/particles/Particles.h"
#include "engine/scene/ObjectPool.h"
#include "game/audio/CommonSoundManager.h"
#include "game/battle/monster/GateFence.h"
#include "game/city/Construction.h"
#include "game/core/MetaData.h"
#include "game/stage_events/effects/TemplateChoice.h"

DEFINE_COMPONENT(EffectManager)

namespace {
// The rows hold pointers to members rather than templates, so the table can be constant while the
// template itself comes from the manager passed to the lookup.
constexpr TemplateChoice<EffectManager> k_HitEffects[] = {
    {"Gun", &EffectManager::hitEffectPrefab_Gun},          {"Bazooka", &EffectManager::hitEffectPrefab_Bazooka},
    {"Tank", &EffectManager::hitEffectPrefab_Tank},        {"Combatplane", &EffectManager::hitEffectPrefab_Combatplane},
    {"Turret", &EffectManager::hitEffectPrefab_Turret},    {"Explosion", &EffectManager::hitEffectPrefab_Explosion},
    {"Critical", &EffectManager::hitEffectPrefab_Critical}};

constexpr TemplateChoice<EffectManager> k_SpawnEffects[] = {
    {"Normal", &EffectManager::unitSpawnEffectPrefab_Normal},
    {"Special", &EffectManager::unitSpawnEffectPrefab_Special},
    {"Mechanic", &EffectManager::unitSpawnEffectPrefab_Mechanic}};

// Hands back one of the two references it was given, so no template is copied here. Every type
// other than Big gets the small one.
const Asset<Template>& BySize(EffectManager::ConstructType type, const Asset<Template>& small,
                              const Asset<Template>& big) {
    return type == EffectManager::ConstructType::Big ? big : small;
}
}  // namespace

void EffectManager::OnCreated() {
    m_EffectPool = Get<ObjectPool>();
}

void EffectManager::HitEffect(std::string_view hitEffectType, Vec2 position) {
    if (const Template* prefab = ChooseTemplate(*this, k_HitEffects, hitEffectType))
        StartEffect(prefab->name, position);
}

void EffectManager::UnitSpawnEffect(std::string_view unitSpawnEffectType, Vec2 position) {
    if (const Template* prefab = ChooseTemplate(*this, k_SpawnEffects, unitSpawnEffectType)) {
        StartEffect(prefab->name, position);
    }
}

Ref<SceneObject> EffectManager::UnitBuffEffect() {
    return StartEffect(unitBuffEffectPrefab->name);
}

void EffectManager::ResetUnitBuffEffect() {
    // Goes through the whole pool list of this template, so the buff disappears from all units at
    // once and not from a single one.
    for (const auto& copy : m_EffectPool->GetObjectPoolList(unitBuffEffectPrefab->name)) copy->SetActive(false);
}

void EffectManager::MonsterBloodEffect(Vec2 position) {
    Show(monsterBloodEffect, position);
    // Does not depend on the copy above: the sound is asked for even when the pool had none to
    // give.
    CommonSoundManager::PlaySound(MetaData::k_ConfigSound_Wave_InsectExp);
}

void EffectManager::ShowGroundWarningEffect(bool show) {
    groundWarningEffect->SetActive(show);
    // Cleared when showing and when hiding, so that particles of an earlier warning do not turn up
    // in the next one.
    groundWarningEffect->Clear();
    show ? groundWarningEffect->Play() : groundWarningEffect->Stop();
}

void EffectManager::SetFeverAttackEffect(bool active) {
    // Only stops the particles and leaves their object active, unlike the ground warning, which is
    // hidden as well.
    if (!active) return feverAttackParticle->Stop();
    feverAttackParticle->SetActive(true);
    feverAttackParticle->Play();
}

void EffectManager::DungeonExplosionEffect(Vec2 position) {
    // An even choice: a draw of 0.3 shows the small explosion, and one of 0.5 or more the big one.
    Show(Random::Decoration().Value() < 0.5f ? dungeonExplosionSmall : dungeonExplosionBig, position);
}

Ref<Construction> EffectManager::ConstructBuildingEffectSmall(Vec2 position) {
    return ShowConstruction(constructionPrefab_Small, position);
}

Ref<Construction> EffectManager::ConstructBuildingEffectBig(Vec2 position) {
    return ShowConstruction(constructionPrefab_Big, position);
}

Ref<Construction> EffectManager::ShowConstruction(const Asset<Template>& prefab, Vec2 position) {
    const Ref<SceneObject> site = Show(prefab, position);
    // A dry pool gives no site, and the caller then gets an absent Construction.
    return site ? site->Get<Construction>() : nullptr;
}

Ref<SceneObject> EffectManager::ShowFence(const Asset<Template>& prefab, Vec2 position) {
    const Ref<SceneObject> fence = Show(prefab, position);
    // It sorted itself when it was shown, which was before it was moved.
    if (fence) fence->Get<GateFence>()->SetSortingOrder();
    return fence;
}

Ref<SceneObject> EffectManager::GateFenceDestructionDustEffect(Vec2 position) {
    return Show(gateFencePrefab_DestructionDust, position);
}

Ref<SceneObject> EffectManager::CreateUpgradeNormalEffect(Vec2 position, ConstructType type) {
    return Show(BySize(type, upgradeNormalEffectSmallPrefab, upgradeNormalEffectBigPrefab), position);
}

Ref<SceneObject> EffectManager::CreateUpgradeBoostEffect(Vec2 position, ConstructType type) {
    return Show(BySize(type, upgradeBoostEffectSmallPrefab, upgradeBoostEffectBigPrefab), position);
}

Ref<SceneObject> EffectManager::CreateSpawnBuildingEffect(Vec2 position, ConstructType type) {
    return Show(BySize(type, spawnSmallBuildingPrefab, spawnBuildingBigPrefab), position);
}

Ref<SceneObject> EffectManager::CreateBuildingBuffEffect(Vec2 position, ConstructType type) {
    return Show(BySize(type, buildingBuffSmallPrefab, buildingBuffBigPrefab), position);
}

void EffectManager::InstantiateFenceEffect(ConstructType type, SceneObject& target) {
    StartRoutine(FenceEffectCoro(BySize(type, gradeUpFenceSmall, gradeUpFenceBig), target));
}

// Takes both arguments by value because the routine outlives the call that started it; a reference
// to the caller's object could dangle after the first wait.
Routine EffectManager::FenceEffectCoro(Asset<Template> prefab, Ref<SceneObject> target) {
    co_await Seconds(gradeUpEffectDelay);
    // The target may have been destroyed during the delay, and then there is nothing to put the
    // scaffolding on.
    if (!target) co_return;
    const Ref<SceneObject> fence = Instantiate(prefab, target);
    // Ends when the copy turns inactive, or when it is already gone, for example together with its
    // target. The reference capture holds because the local lives in the routine's frame while it
    // waits.
    co_await Until([&fence] { return !fence || !fence->IsActive(); });
    // No pool takes this copy back, so without this the inactive ones would pile up under the
    // target.
    if (fence) fence->Destroy();
}

Ref<SceneObject> EffectManager::StartEffect(std::string_view name) {
    return m_EffectPool->GetObject(name);
}

Ref<SceneObject> EffectManager::StartEffect(std::string_view name, Vec2 position) {
    return m_EffectPool->GetObject(name, position);
}

int EffectManager::GetCount(std::string_view objectName) const {
    return m_EffectPool->GetObjectCount(objectName);
}

void EffectManager::AddEffect(const Asset<Template>& prefab, int count, bool willGrow) {
    // An unset template is skipped without adding an entry.
    if (prefab) m_EffectPool->AddEntry(prefab, count, willGrow);
}
