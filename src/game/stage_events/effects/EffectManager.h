/*
 * Holds the templates and scene objects of the effects and offers a named call for each occasion.
 * Most calls go through Show, which uses the template's name as the key to the object pool and
 * places the copy it gets. Fences and construction sites pass through helpers that also work with
 * a component of the copy. Five effects are not copies at all but single objects of the scene,
 * which are switched on or played in place.
 */
#pragma once

#include <string_view>

#include "engine/markup/Template.h"
#include "engine/scene/PrefabSingleton.h"
#include "game/battle/buildings/BuildingController.h"

class Construction;
class ObjectPool;
class Particles;

/// Shows the battle's effects in the world. Nearly all are pooled copies that hide themselves when they are done. When
/// a pool has run dry the picture is skipped, and an operation that returns the copy returns an absent one.
class EffectManager : public PrefabSingleton<EffectManager> {
public:
    using ConstructType = BuildingController::ConstructType;

    // Single objects of the scene. Their calls only activate them; nothing in this class hides
    // them again.
    Ref<SceneObject> monsterAppearEffect, monsterDieEffect, bossChallangeEffect;
    // Played and stopped in place, so there is one of each however often they are asked for.
    Ref<Particles> feverAttackParticle, groundWarningEffect;

    // For these and the other pooled templates only the name is used here, as the key to the pool.
    Asset<Template> monsterBloodEffect, unitDieEffectPrefab, coinUpEffectPrefab, unitBuffEffectPrefab;
    // Chosen by the strings "Normal", "Special" and "Mechanic" in k_SpawnEffects.
    Asset<Template> unitSpawnEffectPrefab_Normal, unitSpawnEffectPrefab_Special, unitSpawnEffectPrefab_Mechanic;
    // Chosen by type string in k_HitEffects. A new kind of hit needs a row there besides its field
    // here, or its type shows nothing.
    Asset<Template> hitEffectPrefab_Critical, hitEffectPrefab_Explosion, hitEffectPrefab_Gun, hitEffectPrefab_Bazooka,
        hitEffectPrefab_Tank, hitEffectPrefab_Combatplane, hitEffectPrefab_Turret;
    // Copies of the first two are expected to carry a Construction, which their calls return; the
    // third is handed out as a plain object.
    Asset<Template> constructionPrefab_Small, constructionPrefab_Big, constructionPrefab_Effect;
    // Small and Big need a GateFence component, because ShowFence uses it without a check. The
    // smoke and the dust do not.
    Asset<Template> gateFencePrefab_Small, gateFencePrefab_Big, gateFencePrefab_Smoke, gateFencePrefab_DestructionDust;
    Asset<Template> buildingDustPrefab;
    // This pair and the ones like it are told apart by ConstructType: Big takes the second, any
    // other value the first.
    Asset<Template> upgradeNormalEffectSmallPrefab, upgradeNormalEffectBigPrefab;
    Asset<Template> upgradeBoostEffectSmallPrefab, upgradeBoostEffectBigPrefab;
    Asset<Template> spawnSmallBuildingPrefab, spawnBuildingBigPrefab, buildingBuffSmallPrefab, buildingBuffBigPrefab;
    Asset<Template> fireEventFinishPrefab_Small, fireEventFinishPrefab_Big;
    // The two explosions are not chosen by the caller: DungeonExplosionEffect draws one of them at
    // random.
    Asset<Template> saveBalloonPrefab, dungeonExplosionSmall, dungeonExplosionBig;

    /// These two are not pooled.
    Asset<Template> gradeUpFenceSmall, gradeUpFenceBig;
    // In seconds. A routine that is already waiting keeps the delay it began with.
    float gradeUpEffectDelay = 0;

    // Units and their hits. A type that is not known shows nothing.

    void HitEffect(std::string_view hitEffectType, Vec2 position);
    // Returns nothing, so the caller cannot tell whether a copy was free, nor hide it early.
    void CoinUpEffect(Vec2 position) { Show(coinUpEffectPrefab, position); }
    void UnitSpawnEffect(std::string_view unitSpawnEffectType, Vec2 position);
    void UnitDieEffect(Vec2 position) { Show(unitDieEffectPrefab, position); }
    /// Not placed: the unit takes it along.
    Ref<SceneObject> UnitBuffEffect();
    // Hides the copies of every unit, whoever asked for them.
    void ResetUnitBuffEffect();

    // The enemy.

    void MonsterAppearEffect() { monsterAppearEffect->SetActive(true); }
    void MonsterDieEffect() { monsterDieEffect->SetActive(true); }
    void MonsterBloodEffect(Vec2 position);
    void TorvanaxChallangeEffect() { bossChallangeEffect->SetActive(true); }
    void ShowGroundWarningEffect(bool show);
    // False stops the particles but leaves their object active.
    void SetFeverAttackEffect(bool active);
    void DungeonExplosionEffect(Vec2 position);

    // The city.

    void SaveBalloonEffect(Vec2 position) { Show(saveBalloonPrefab, position); }
    // This and the big one return the Construction of the copy rather than the copy, so that the
    // caller can work with it directly.
    Ref<Construction> ConstructBuildingEffectSmall(Vec2 position);
    Ref<Construction> ConstructBuildingEffectBig(Vec2 position);
    Ref<SceneObject> ConstructionEffect(Vec2 position) { return Show(constructionPrefab_Effect, position); }
    // Uses ShowFence instead of Show, since a fence has to be sorted again once it stands at its
    // position.
    Ref<SceneObject> GateFenceSmall(Vec2 position) { return ShowFence(gateFencePrefab_Small, position); }
    Ref<SceneObject> GateFenceBig(Vec2 position) { return ShowFence(gateFencePrefab_Big, position); }
    Ref<SceneObject> GateFenceSmokeEffect(Vec2 position) { return Show(gateFencePrefab_Smoke, position); }
    Ref<SceneObject> GateFenceDestructionDustEffect(Vec2 position);
    Ref<SceneObject> FireEventFinishSmall(Vec2 position) { return Show(fireEventFinishPrefab_Small, position); }
    Ref<SceneObject> FireEventFinishBig(Vec2 position) { return Show(fireEventFinishPrefab_Big, position); }
    Ref<SceneObject> BuildingDust(Vec2 position) { return Show(buildingDustPrefab, position); }
    Ref<SceneObject> CreateUpgradeNormalEffect(Vec2 position, ConstructType type);
    Ref<SceneObject> CreateUpgradeBoostEffect(Vec2 position, ConstructType type);
    Ref<SceneObject> CreateSpawnBuildingEffect(Vec2 position, ConstructType type);
    /// Stays until the caller hides it.
    Ref<SceneObject> CreateBuildingBuffEffect(Vec2 position, ConstructType type);
    /// After `gradeUpEffectDelay`, scaffolding goes up around the target for a moment.
    void InstantiateFenceEffect(ConstructType type, SceneObject& target);

    // The pool itself, by template name.

    Ref<SceneObject> StartEffect(std::string_view name);
    // The way most effects take: Show calls it with the name of the template.
    Ref<SceneObject> StartEffect(std::string_view name, Vec2 position);
    int GetCount(std::string_view objectName) const;
    // Gives the pool an entry for the template, so that copies can then be asked for by its name.
    void AddEffect(const Asset<Template>& prefab, int count, bool willGrow);

    // All the public fields are named here. The pool is not, because OnCreated finds it on the
    // manager's own object.
    COMPONENT(EffectManager, Component,
              FIELDS(monsterAppearEffect, monsterDieEffect, bossChallangeEffect, feverAttackParticle,
                     groundWarningEffect, monsterBloodEffect, unitDieEffectPrefab, coinUpEffectPrefab,
                     unitBuffEffectPrefab, unitSpawnEffectPrefab_Normal, unitSpawnEffectPrefab_Special,
                     unitSpawnEffectPrefab_Mechanic, hitEffectPrefab_Critical, hitEffectPrefab_Explosion,
                     hitEffectPrefab_Gun, hitEffectPrefab_Bazooka, hitEffectPrefab_Tank, hitEffectPrefab_Combatplane,
                     hitEffectPrefab_Turret, constructionPrefab_Small, constructionPrefab_Big,
                     constructionPrefab_Effect, gateFencePrefab_Small, gateFencePrefab_Big, gateFencePrefab_Smoke,
                     gateFencePrefab_DestructionDust, buildingDustPrefab, upgradeNormalEffectSmallPrefab,
                     upgradeNormalEffectBigPrefab, upgradeBoostEffectSmallPrefab, upgradeBoostEffectBigPrefab,
                     spawnSmallBuildingPrefab, spawnBuildingBigPrefab, buildingBuffSmallPrefab, buildingBuffBigPrefab,
                     fireEventFinishPrefab_Small, fireEventFinishPrefab_Big, saveBalloonPrefab, dungeonExplosionSmall,
                     dungeonExplosionBig, gradeUpFenceSmall, gradeUpFenceBig, gradeUpEffectDelay),
              ACTIONS(MonsterAppearEffect, MonsterDieEffect, TorvanaxChallangeEffect, ShowGroundWarningEffect,
                      SetFeverAttackEffect))

protected:
    // Fills m_EffectPool, which the pooled effects use without checking it.
    void OnCreated() override;

private:
    // The template must be set, because its name is read here. The copy may be absent, so callers
    // that use it have to check.
    Ref<SceneObject> Show(const Asset<Template>& prefab, Vec2 position) { return StartEffect(prefab->name, position); }
    // Sets the sorting order after the move; the order the fence chose when it was shown belongs
    // to its earlier position.
    Ref<SceneObject> ShowFence(const Asset<Template>& prefab, Vec2 position);
    Ref<Construction> ShowConstruction(const Asset<Template>& prefab, Vec2 position);
    Routine FenceEffectCoro(Asset<Template> prefab, Ref<SceneObject> target);

    // Shared by all the pooled effects, and expected on the same object as this manager.
    Ref<ObjectPool> m_EffectPool;
};
