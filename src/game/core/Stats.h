#pragma once

#include <string>
#include <string_view>

#include "engine/scene/PrefabSingleton.h"
#include "game/core/MetaData.h"
#include "game/core/OrderedMap.h"

/// The multipliers that every bonus feeds and every formula reads, by stat key and target. An untouched entry is 1.
/// Bonuses add up within an entry; the combined getters multiply entries. The table dies with its scene.
class Stats : public PrefabSingleton<Stats> {
public:
    /// A city's id and a monster's type are keys as well, of the damage dealt there and to it.
    struct Key {
        static constexpr auto Damage = "Damage";
        static constexpr auto DamageByCard = "DamageByCard";
        static constexpr auto CriticalRate = "CriticalRate";
        static constexpr auto CriticalDamage = "CriticalDamage";
        static constexpr auto SpawnSpeed = "SpawnSpeed";
        static constexpr auto SpawnSpeedByCard = "SpawnSpeedByCard";
        static constexpr auto MonsterDamageBoss = "Boss";
        static constexpr auto MonsterDamageTorvanax = "Torvanax";
        static constexpr auto CityDamageTokyo = MetaData::k_CityID_Tokyo;
        static constexpr auto CityDamageLondon = MetaData::k_CityID_London;
        static constexpr auto CityDamageSydney = MetaData::k_CityID_Sydney;
        static constexpr auto CityDamageArizona = MetaData::k_CityID_Arizona;
        static constexpr auto CityDamageNewyork = MetaData::k_CityID_Newyork;
        static constexpr auto ActiveSkillDamage = "ActiveSkillDamage";
        static constexpr auto WeakPointDamage = "WeakPointDamage";
        static constexpr auto ArtifactDamage = "ArtifactDamage";
        static constexpr auto CoinBonus = "CoinBonus";
        static constexpr auto AbsentCoinBonus = "AbsentCoinBonus";
        static constexpr auto TimeshardBonus = "TimeshardBonus";
        static constexpr auto MoonstoneBonus = "MoonstoneBonus";
        static constexpr auto CardDuration = "CardDuration";
        static constexpr auto ManaRegen = "ManaRegen";
        static constexpr auto MoveSpeed = "MoveSpeed";
    };

    struct Target {
        static constexpr auto All = MetaData::k_BuildingBuffTarget_All;
        static constexpr auto Walker = MetaData::k_BuildingBuffTarget_WalkerUnit;
        static constexpr auto Armored = MetaData::k_BuildingBuffTarget_ArmoredUnit;
        static constexpr auto Air = MetaData::k_BuildingBuffTarget_AirUnit;
        static constexpr auto Defense = MetaData::k_BuildingBuffTarget_DefenseFacility;
    };

    /// Whether some formula reads this key. The table itself takes any.
    static bool IsKnownKey(std::string_view key);

    double Get(std::string_view key, std::string_view target = Target::All) const;
    /// The value is a fraction: 0.2 for +20 %.
    void Add(std::string_view key, std::string_view target, double value);
    void Add(std::string_view key, double value) { Add(key, Target::All, value); }
    /// Takes back what Add gave, down to 0 at most.
    void Remove(std::string_view key, std::string_view target, double value);
    void Remove(std::string_view key, double value) { Remove(key, Target::All, value); }

    double GetDamageMultiplier(std::string_view target, std::string_view cityID) const;
    double GetDamageMultiplierByCard(std::string_view target) const { return Combined(Key::DamageByCard, target); }
    double GetCriticalDamageMultiplier(std::string_view target) const { return Combined(Key::CriticalDamage, target); }
    double GetCriticalRatePercent(std::string_view target) const;
    double GetSpawnSpeedMultiplier(std::string_view target) const { return Combined(Key::SpawnSpeed, target); }
    double GetSpawnSpeedMultiplierByCard(std::string_view target) const {
        return Combined(Key::SpawnSpeedByCard, target);
    }

    COMPONENT(Stats, Component)

private:
    double Combined(std::string_view key, std::string_view target) const { return Get(key, target) * Get(key); }

    OrderedMap<std::string, OrderedMap<std::string, double>> m_Stats;
};
