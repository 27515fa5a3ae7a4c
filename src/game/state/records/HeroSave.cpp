/*
 * Looks up a hero's table figures and keeps its mana bonuses in the scene's Stats in step with its
 * level. AddEffect records in m_AppliedTo which Stats holds the bonus; IncreaseLevel tops it up
 * and RemoveEffect takes it off again.
 */
#include "game/state/records/HeroSave.h"

#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/RulesHost.h"
#include "game/core/Stats.h"
#include "game/state/Amounts.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

namespace {

double ManaRegenBonus(const HeroEffectData& effect, int level) {
    return PercentToFraction(ValueAtLevel(effect.baseValue, effect.levelFactor, level));
}

bool SpeedsUpMana(const HeroEffectData& effect) {
    return effect.effectType == MetaData::k_HeroEffectType_ManaSpeed;
}

bool ExtendsMana(const HeroEffectData& effect) {
    return effect.effectType == MetaData::k_HeroEffectType_ManaMax;
}

}  // namespace

const HeroData& HeroSave::data() const {
    return *GameData::Instance().heros.at(heroID);
}

bool HeroSave::isMaxLevel() const {
    return level >= data().maxLevel;
}

int64_t HeroSave::levelUpCost() const {
    // A level 1 hero passes 0, the first step of the price curve.
    return GrowingPrice(MetaData::k_ConstantID_HeroLevelUpBase, MetaData::k_ConstantID_HeroLevelUpFactor, level - 1);
}

NumberSet HeroSave::dps() const {
    return Save().GetHeroDps(heroID, level);
}

void HeroSave::IncreaseLevel() {
    ++level;
    // Only the hero that stands in the scene has a bonus there to keep in step.
    if (m_AppliedTo) {
        for (const HeroEffectData& effect : data().effectList) {
            // Adds one level's growth only. RemoveEffect later subtracts the whole bonus for the
            // new level, so this relies on ValueAtLevel rising by levelFactor per level.
            if (SpeedsUpMana(effect)) m_AppliedTo->Add(Stats::Key::ManaRegen, PercentToFraction(effect.levelFactor));
        }
    }
    Events().onHeroLevelUp.Raise();
}

// Call once per appearance: a second call without RemoveEffect would add the bonus twice.
void HeroSave::AddEffect() {
    Stats& stats = Stats::Instance();
    m_AppliedTo = &stats;
    for (const HeroEffectData& effect : data().effectList) {
        if (SpeedsUpMana(effect)) stats.Add(Stats::Key::ManaRegen, ManaRegenBonus(effect, level));
        if (ExtendsMana(effect)) RulesHost::Instance().SetExtensionMana(1);
    }
}

void HeroSave::RemoveEffect() {
    // Also covers a scene that is already gone, so a later scene's Stats loses nothing it never
    // received.
    if (!m_AppliedTo) return;
    for (const HeroEffectData& effect : data().effectList) {
        if (SpeedsUpMana(effect)) m_AppliedTo->Remove(Stats::Key::ManaRegen, ManaRegenBonus(effect, level));
        if (ExtendsMana(effect)) RulesHost::Instance().SetExtensionMana(0);
    }
    m_AppliedTo = nullptr;
}
