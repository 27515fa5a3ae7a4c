#pragma once

#include <string>

#include "engine/markup/Template.h"
#include "engine/render/Sprite.h"
#include "engine/scene/PrefabSingleton.h"
#include "game/core/NumberSet.h"

class ObjectPool;
class ParticleAttractor;
class ParticlePlane;
class Particles;

/// Hands out the HUD's pooled effects. Icons that fly to a counter move only what it shows: the caller changes the
/// wallet. Their callback runs once, when the first icon arrives.
///
/// A `position` is on the screen, as any widget's `Position()` is. An `anchoredPosition` is measured from the middle of
/// the screen, as `CanvasUtils::WorldToCanvasPosition` gives it for the HUD. A `worldPosition` is in the battle.
class UIEffectManager : public PrefabSingleton<UIEffectManager> {
public:
    Ref<ObjectPool> uiEffectPool;
    /// The sparks under a finger belong to the city: they stand over it, but under the HUD, its banners and popups.
    Ref<ObjectPool> worldEffectPool;
    Asset<Template> feverClickEffectPrefab;
    Ref<Particles> flyingSparkEffect;
    Asset<Template> coinEarnEffectPrefab;
    Asset<Template> coinAbsorbPrefab;
    Asset<Template> coinAbsorbSwipePrefab;
    Asset<Template> coinAbsorbMonsterPrefab;
    Asset<Template> coinEarnTextEffectPrefab;
    Ref<ParticleAttractor> coinAbsorbForceField;
    Ref<ParticlePlane> coinAbsorbCollisionPlane;
    Asset<Template> rodadAbsorbPrefab;
    Asset<Template> rodadEarnTextEffectPrefab;
    Ref<ParticleAttractor> rodadAbsorbForceField;
    Ref<ParticlePlane> rodadAbsorbCollisionPlane;
    Asset<Template> rodadUsePrefab;
    Asset<Template> manaAbsorbPrefab;
    Ref<ParticleAttractor> manaAbsorbForceField;
    Ref<ParticlePlane> manaAbsorbCollisionPlane;
    Asset<Template> tapEffectPrefab;
    Asset<Template> fullScreenWhiteGlow;
    float tapEffectRandomRange = 115;
    Asset<Template> heroButtonEffectPrefab;
    std::string coinArrivalSoundKey;
    std::string rodadArrivalSoundKey;

    /// The middle of the screen, for rewards that come from nowhere in particular.
    static Vec2 ScreenCenter();

    void StartCoinAbsorb(Vec2 position, NumberSet coin, Callback callback = {});
    void StartCoinAbsorbMonster(NumberSet coin, Callback callback = {});
    void StartCoinAbsorbWithAnchoredPosition(Vec2 anchoredPosition, NumberSet coin, Callback callback = {});
    /// From under a finger: `screenPosition` is a gesture's.
    void StartCoinAbsorbSwipe(Vec2 screenPosition, NumberSet coin, Callback callback = {});
    void StartRodadAbsorb(Vec2 position, int64_t rodad, Callback callback = {});
    void StartRodadAbsorbWithAnchoredPosition(Vec2 anchoredPosition, int64_t rodad, Callback callback = {});
    void StartManaAbsorb(Vec2 worldPosition, Callback callback = {});

    void StartCoinEarnTextEffect(Vec2 anchoredPosition, std::string_view text);
    void StartRodadEarnTextEffect(Vec2 anchoredPosition, std::string_view text);
    void StartRodadUseEffect(Vec2 position);
    void FeverClickEffect(Vec2 worldPosition);
    void TapEffect(Vec2 anchoredPosition);
    void StartHeroButtonEffect(SpritePtr sprite, std::string_view text, Vec2 position);
    void FullScreenWhiteGlow();
    void CoinEarnEffect(NumberSet coin, Callback coinAbsorbedCallback = {});
    void SetFlySparkEffect(bool active);

    void AddEffect(const Asset<Template>& prefab, int count, bool willGrow);
    Ref<SceneObject> StartEffect(std::string_view effectName);
    int GetCount(std::string_view objectName) const;

    COMPONENT(UIEffectManager, Component,
              FIELDS(uiEffectPool, worldEffectPool, feverClickEffectPrefab, flyingSparkEffect, coinEarnEffectPrefab,
                     coinAbsorbPrefab, coinAbsorbSwipePrefab, coinAbsorbMonsterPrefab, coinEarnTextEffectPrefab,
                     coinAbsorbForceField, coinAbsorbCollisionPlane, rodadAbsorbPrefab, rodadEarnTextEffectPrefab,
                     rodadAbsorbForceField, rodadAbsorbCollisionPlane, rodadUsePrefab, manaAbsorbPrefab,
                     manaAbsorbForceField, manaAbsorbCollisionPlane, tapEffectPrefab, fullScreenWhiteGlow,
                     tapEffectRandomRange, heroButtonEffectPrefab, coinArrivalSoundKey, rodadArrivalSoundKey),
              ACTIONS(FullScreenWhiteGlow, SetFlySparkEffect))

private:
    SceneObject& Take(const Asset<Template>& prefab);
    SceneObject& Take(const Asset<Template>& prefab, Vec2 position);
    void FlyCoins(SceneObject& effect, NumberSet coin, Callback callback);
};
