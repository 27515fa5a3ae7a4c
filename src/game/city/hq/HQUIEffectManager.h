#pragma once

#include <string_view>

#include "engine/markup/Template.h"
#include "engine/scene/PrefabSingleton.h"
#include "game/core/NumberSet.h"

class ObjectPool;
class ParticleAttractor;
class ParticlePlane;

/// The HQ's pooled fly-to-counter effects. Coins and premium currency landing on the top panel move its counters;
/// the caller changes the wallet. When the pool has no copy to give, the arrival and the callback run at once.
///
/// A `position` is on the screen; an `anchoredPosition` is measured from its middle.
class HQUIEffectManager : public PrefabSingleton<HQUIEffectManager> {
public:
    Ref<ObjectPool> uiEffectPool;
    Asset<Template> coinAbsorbPrefab;
    Ref<ParticleAttractor> coinAbsorbForceField;
    Ref<ParticlePlane> coinAbsorbCollisionPlane;
    Asset<Template> rodadAbsorbPrefab;
    Ref<ParticleAttractor> rodadAbsorbForceField;
    Ref<ParticlePlane> rodadAbsorbCollisionPlane;
    Asset<Template> timeShardAbsorbPrefab;
    Ref<ParticleAttractor> timeShardAbsorbForceField;
    Ref<ParticlePlane> timeShardAbsorbCollisionPlane;
    Ref<ParticleAttractor> timeShardAbsorbForceField_Tutorial;
    Ref<ParticlePlane> timeShardAbsorbCollisionPlane_Tutorial;

    int GetCount(std::string_view objectName) const;
    void AddEffect(const Asset<Template>& prefab, int count, bool willGrow);
    Ref<SceneObject> StartEffect(std::string_view effectName);
    void DeactiveAll();

    void StartCoinAbsorb(Vec2 position, NumberSet coin, Callback callback = {});
    void StartCoinAbsorbWithAnchoredPosition(Vec2 anchoredPosition, NumberSet coin, Callback callback = {});
    void StartRodadAbsorb(Vec2 position, int64_t rodad, Callback callback = {});
    void StartRodadAbsorbWithAnchoredPosition(Vec2 anchoredPosition, int64_t rodad, Callback callback = {});
    void StartTimeShardAbsorb(Vec2 position, Callback callback = {});
    void StartCustomTimeShardAbsorb(Vec2 position, int cnt, Callback callback = {});
    void StartTimeShardAbsorbWithAnchoredPosition(Vec2 anchoredPosition, Callback callback = {});
    void StartTimeShardAbsorb_Tutorial(Vec2 position, Callback callback = {});
    void TestUIEffect();

    COMPONENT(HQUIEffectManager, Component,
              FIELDS(uiEffectPool, coinAbsorbPrefab, rodadAbsorbPrefab, timeShardAbsorbPrefab),
              OPTIONAL(coinAbsorbForceField, coinAbsorbCollisionPlane, rodadAbsorbForceField, rodadAbsorbCollisionPlane,
                       timeShardAbsorbForceField, timeShardAbsorbCollisionPlane, timeShardAbsorbForceField_Tutorial,
                       timeShardAbsorbCollisionPlane_Tutorial),
              ACTIONS(DeactiveAll, TestUIEffect))

private:
    /// One copy flying from `position` to the plane; `arrive` runs when its first particle lands.
    void Fly(const Asset<Template>& prefab, Vec2 position, ParticlePlane* plane, ParticleAttractor* field,
             int64_t count, Callback arrive);
};
