#pragma once

#include <memory>
#include <string>

#include "engine/scene/PrefabSingleton.h"
#include "game/core/NumberSet.h"

class Animator;
class CameraPresetConfig;
class HeroSave;
struct HeroData;
struct HeroEffectData;

/// A city's own part of the battle: its camera presets, and its hero, who attacks on a clock and adds a special effect
/// every few attacks. The hero stands still exactly while the player's side does.
class CityManager : public PrefabSingleton<CityManager> {
public:
    Ref<CameraPresetConfig> cameraPresetConfig;
    /// Without it the city shows no hero.
    Ref<SceneObject> heroPosition;

    /// An empty, unknown or unowned id leaves the city without a hero.
    Routine LoadNewHero(std::string heroID);
    void UnloadHero();
    /// The moment at which the attack animation hits.
    void ApplyDamageAndEffect();

    int attackCount() const { return m_AttackCount; }
    /// Empty while no hero stands in the city.
    const std::string& loadedHeroID() const { return m_LoadedHeroID; }

    COMPONENT(CityManager, Component, FIELDS(cameraPresetConfig), OPTIONAL(heroPosition))

protected:
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    bool IsHeroOnStage() const { return heroPosition && !m_LoadedHeroID.empty(); }
    Routine LoadHero(std::string heroID);
    void UnloadAssetbundle() const;
    void PauseAnimator(bool value);
    bool IsDue(const HeroEffectData& effect) const;
    void PlayHeroAni();
    static void ApplyDamage(NumberSet damage, bool isEffect);
    /// Gives the text for the hero's button.
    std::string ApplyEffect(const HeroEffectData& effectData) const;

    std::string m_LoadedHeroID;
    Ref<Animator> m_HeroAnimator;
    float m_ElapsedTime = 0;
    int m_AttackCount = 0;
    std::shared_ptr<HeroSave> m_HeroSave;
    std::shared_ptr<const HeroData> m_HeroData;
    float m_EffectElapsedTime = 0;
    float m_EffectDuration = 0;
};
