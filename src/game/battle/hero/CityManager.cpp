/*
 * Puts the city's hero on stage and lets it attack on a clock. OnFrame adds up time and, once per
 * dpsDuration, raises the attack count and starts an animation; the damage comes later, when the
 * animation's hit reaches ApplyDamageAndEffect through HeroEvent. Both steps ask IsDue about the
 * same count, so the special animation and the effects fall on the same attack. The animator's
 * speed doubles as the pause flag: at 0 the clock stops too.
 */
#include "game/battle/hero/CityManager.h"

#include <limits>

#include "engine/animation/Animator.h"
#include "engine/markup/Template.h"
#include "game/app/bundles/AssetBundleLoader.h"
#include "game/audio/CommonSoundManager.h"
#include "game/battle/monster/Monster.h"
#include "game/city/BuildingManager.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/core/TimeManager.h"
#include "game/hud/MainCanvasManager.h"
#include "game/stage_events/effects/GameCanvasManager.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(CityManager)

void CityManager::OnEnabled() {
    TimeManager::Instance().onChangePauseBuildingUnit.Add(this, &CityManager::PauseAnimator);
}

void CityManager::OnDisabled() {
    TimeManager::Instance().onChangePauseBuildingUnit.Remove(this, &CityManager::PauseAnimator);
    UnloadAssetbundle();
}

// The same hero again is left alone and keeps its count. Otherwise the old one goes first, so a
// load that fails leaves the stage empty. The id is taken by value because the routine outlives
// the call while it waits.
Routine CityManager::LoadNewHero(std::string heroID) {
    if (heroID == m_LoadedHeroID) co_return;
    UnloadHero();
    co_await LoadHero(heroID);
}

Routine CityManager::LoadHero(std::string heroID) {
    const auto data = GameData::Instance().heros.GetOrDefault(heroID);
    if (!heroPosition || !data || !Save().ContainsHero(heroID)) co_return;
    const std::string bundle = ToLower(heroID);
    co_await AssetBundleLoader::LoadAssetBundle(bundle);
    const auto prefab = AssetBundleLoader::LoadAsset<Template>(bundle, heroID);
    // Asked again after the wait, because another load may have put a hero on stage in the
    // meantime.
    if (!prefab || IsHeroOnStage()) co_return;

    m_HeroAnimator = Instantiate<Animator>(prefab, heroPosition);
    m_LoadedHeroID = heroID;
    m_HeroSave = Save().GetHero(heroID);
    m_HeroData = data;
    m_HeroSave->AddEffect();
    // A pause that began before or during the load was missed by this hero, so the state is
    // fetched here. It needs the animator and the id set above, or PauseAnimator does nothing.
    PauseAnimator(TimeManager::Instance().isPausedBuildingUnit() || Save().IsCurrentCityDefeated());

    m_ElapsedTime = m_EffectElapsedTime = 0;
    // The progress display follows the first effect with a positive duration; later ones do not
    // count for it. Without one the duration is 0.
    const auto periodic =
        std::ranges::find_if(data->effectList, [](const auto& effect) { return effect.duration > 0; });
    m_EffectDuration = periodic == data->effectList.end() ? 0 : periodic->duration;
}

void CityManager::UnloadHero() {
    if (!IsHeroOnStage()) return;
    for (SceneObject* figure : heroPosition->Children()) figure->Destroy();
    // Must come before the id is cleared, since the bundle's name is made from it.
    UnloadAssetbundle();
    // Undoes the AddEffect of LoadHero, so the bonus of a hero that has left does not stay behind.
    m_HeroSave->RemoveEffect();
    m_LoadedHeroID.clear();
    m_AttackCount = 0;
}

void CityManager::UnloadAssetbundle() const {
    if (!m_LoadedHeroID.empty()) AssetBundleLoader::UnloadLoadedAssetbundle(ToLower(m_LoadedHeroID));
}

void CityManager::PauseAnimator(bool value) {
    if (IsHeroOnStage()) m_HeroAnimator->speed = value ? 0 : 1;
}

void CityManager::OnFrame() {
    if (!IsHeroOnStage() || m_HeroAnimator->speed == 0) return;
    m_ElapsedTime += Time::Delta();
    m_EffectElapsedTime += Time::Delta();
    if (m_ElapsedTime >= m_HeroData->dpsDuration) {
        // The overshoot is dropped: with a duration of 1 second, a frame that arrives at 1.02
        // starts again from 0.
        m_ElapsedTime = 0;
        // Wraps to 0 before the int can overflow, which keeps the remainder in IsDue from going
        // negative.
        m_AttackCount = (m_AttackCount + 1) % std::numeric_limits<int>::max();
        PlayHeroAni();
    }
    MainCanvasManager::Instance().UpdateHeroProgress(m_EffectElapsedTime, m_EffectDuration);
}

bool CityManager::IsDue(const HeroEffectData& effect) const {
    if (effect.duration <= 0) return false;
    // Turns seconds into whole attacks: an effect of 10 seconds with an attack every 3 gives 3.33,
    // cut to 3, so it is due on attacks 3, 6 and 9. An effect shorter than one attack would give 0
    // and is raised to 1, which means every attack and avoids a remainder by zero.
    const float attacks = m_HeroData->dpsDuration > 0 ? effect.duration / m_HeroData->dpsDuration : 1;
    return m_AttackCount % std::max(static_cast<int>(attacks), 1) == 0;
}

void CityManager::PlayHeroAni() {
    const bool isSpecial = std::ranges::any_of(m_HeroData->effectList, [this](const auto& e) { return IsDue(e); });
    // One bar serves all effects, so it starts over whichever of them is due.
    if (isSpecial) m_EffectElapsedTime = 0;
    m_HeroAnimator->SetTrigger(isSpecial ? MetaData::k_Hash_Attack2 : MetaData::k_Hash_Attack);
}

void CityManager::ApplyDamageAndEffect() {
    // The hero may have been unloaded between the start of the animation and its hit.
    if (!IsHeroOnStage()) return;
    // One hit carries the damage of the whole interval: 50 per second with an attack every 2
    // seconds deals 100.
    ApplyDamage(m_HeroSave->dps() * m_HeroData->dpsDuration, false);
    for (const HeroEffectData& effect : m_HeroData->effectList) {
        if (IsDue(effect)) MainCanvasManager::Instance().StartHeroButtonEffect(effect.effectType, ApplyEffect(effect));
    }
}

void CityManager::ApplyDamage(NumberSet damage, bool isEffect) {
    Monster::Instance().TakeDamage(damage, false);
    // The number shown is at least 1, while the monster takes the exact damage: 0.4 is displayed
    // as 1.
    GameCanvasManager::Instance().CreateDamageText(
        std::max(damage, NumberSet(1)).ToString(),
        isEffect ? MetaData::k_DamageTextType_HeroEffect : MetaData::k_DamageTextType_Hero);
}

std::string CityManager::ApplyEffect(const HeroEffectData& effectData) const {
    const std::string& type = effectData.effectType;
    // Level 1 gives the base value alone. With a base of 10 and a factor of 2, level 5 gives 18,
    // which strike and earn read as 18 percent.
    const float value = effectData.baseValue + effectData.levelFactor * static_cast<float>(m_HeroSave->level - 1);
    const auto strike = [value](NumberSet whole) {
        const NumberSet damage = whole * (value * 0.01f);
        ApplyDamage(damage, true);
        CommonSoundManager::PlaySound(MetaData::k_ConfigSound_Hero_Hit);
        return damage.ToString();
    };
    const auto earn = [value](NumberSet whole) {
        // Dungeons pay no coins, and the button text then shows that zero amount too.
        const NumberSet amount = Dungeon::isDungeon ? NumberSet() : whole * (value * 0.01f);
        Save().IncreaseCoin(amount, false, "hero");
        CommonSoundManager::PlaySound(MetaData::k_ConfigSound_Hero_Effect);
        return amount.ToString();
    };

    if (type == MetaData::k_HeroEffectType_DpsAttack) return strike(m_HeroSave->dps() * m_HeroData->dpsDuration);
    if (type == MetaData::k_HeroEffectType_HPDamage) return strike(Monster::Instance().maxHealth);
    if (type == MetaData::k_HeroEffectType_Coin) return earn(Save().coin());
    if (type == MetaData::k_HeroEffectType_CoinIncrease) return earn(m_HeroSave->dps());
    if (type == MetaData::k_HeroEffectType_Moonstone) {
        // Here the value is a plain count, not a percentage, and its fraction is dropped: 2.9
        // gives 2.
        const auto count = static_cast<int64_t>(value);
        Save().IncreaseMoonstone(count, "pet");
        CommonSoundManager::PlaySound(MetaData::k_ConfigSound_Hero_Effect);
        return Format(" + {0}", count);
    }
    if (type == MetaData::k_HeroEffectType_ProductionFast) {
        BuildingManager::Instance().DecreaseProductTime(value);
        CommonSoundManager::PlaySound(MetaData::k_ConfigSound_Hero_Effect);
        return FormatGameText("ShortSeconds", FormatNumber(value, 2));
    }
    // An unknown effect type does nothing and gives an empty text.
    return {};
}
