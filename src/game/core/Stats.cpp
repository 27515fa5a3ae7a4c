/*
 * Keeps a two-level table, stat key and then target, in which bonuses are summed onto a base of 1.
 * Add and Remove raise onChangeStat only after the table is updated, so a listener that reads back
 * sees the new value. Reading creates no entries.
 */
#include "game/core/Stats.h"

#include <algorithm>

#include "game/core/EventManager.h"
#include "game/core/MathUtils.h"

DEFINE_COMPONENT(Stats)

bool Stats::IsKnownKey(std::string_view key) {
    static constexpr std::string_view k_Keys[] = {Key::Damage,
                                                  Key::DamageByCard,
                                                  Key::CriticalRate,
                                                  Key::CriticalDamage,
                                                  Key::SpawnSpeed,
                                                  Key::SpawnSpeedByCard,
                                                  Key::MonsterDamageBoss,
                                                  Key::MonsterDamageTorvanax,
                                                  Key::CityDamageTokyo,
                                                  Key::CityDamageLondon,
                                                  Key::CityDamageSydney,
                                                  Key::CityDamageArizona,
                                                  Key::CityDamageNewyork,
                                                  Key::ActiveSkillDamage,
                                                  Key::WeakPointDamage,
                                                  Key::ArtifactDamage,
                                                  Key::CoinBonus,
                                                  Key::AbsentCoinBonus,
                                                  Key::TimeshardBonus,
                                                  Key::MoonstoneBonus,
                                                  Key::CardDuration,
                                                  Key::ManaRegen,
                                                  Key::MoveSpeed};
    return std::ranges::count(k_Keys, key) > 0;
}

double Stats::Get(std::string_view key, std::string_view target) const {
    const auto targets = m_Stats.find(key);
    // An unknown key or target reads as 1, and so does an empty key, which leaves a product
    // unchanged.
    return key.empty() || targets == m_Stats.end() ? 1.0 : targets->second.GetOrDefault(target, 1.0);
}

void Stats::Add(std::string_view key, std::string_view target, double value) {
    auto& targets = m_Stats[key];
    // The first bonus starts from 1: adding 0.2 and then 0.3 leaves 1.5.
    targets[target] = targets.GetOrDefault(target, 1.0) + value;
    Events().onChangeStat.Raise(std::string(key));
}

void Stats::Remove(std::string_view key, std::string_view target, double value) {
    auto& targets = m_Stats[key];
    // A target without an entry is left alone, and the event is raised all the same.
    if (targets.contains(target)) targets.at(target) = std::max(0.0, targets.at(target) - value);
    Events().onChangeStat.Raise(std::string(key));
}

double Stats::GetDamageMultiplier(std::string_view target, std::string_view cityID) const {
    // The city's id is itself the key. With 1.2 for the target, 1.5 for all, 1.1 for artifacts and
    // an untouched city, the result is 1.98.
    return Combined(Key::Damage, target) * Get(Key::ArtifactDamage) * Get(cityID);
}

double Stats::GetCriticalRatePercent(std::string_view target) const {
    // Rates are added, not multiplied: 1.05 for the target and 1.1 for all give 5 + 10 = 15
    // percent.
    return MathUtils::MultiplierToPercent(Get(Key::CriticalRate, target)) +
           MathUtils::MultiplierToPercent(Get(Key::CriticalRate));
}
