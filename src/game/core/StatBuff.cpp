/*
 * Adds one fraction to a stat for each target when the buff starts and takes the same fraction
 * back when it finishes. Updates in between only count time and set the expired flag.
 */
#include "game/core/StatBuff.h"

#include <algorithm>

#include "game/core/RulesHost.h"
#include "game/core/Stats.h"
#include "game/core/TimeManager.h"
#include "game/state/Dungeon.h"
#include "game/tables/records/BuildingData.h"

// A value of 20 is kept as about 0.2, the fraction that Stats expects.
StatBuff::StatBuff(float duration, std::string key, std::vector<std::string> targets, double value)
    : m_Targets(std::move(targets)), m_Key(std::move(key)), m_Value(value * double{0.01f}), m_Duration(duration) {}

bool StatBuff::IsTimeFrozen() {
    return TimeManager::Instance().isPausedBuildingUnit() ||
           (Dungeon::isDungeon && RulesHost::Instance().isDungeonFeverTime());
}

bool StatBuff::IsValidFor(const BuildingData& data) const {
    return std::ranges::any_of(m_Targets, [&](const std::string& target) {
        return target == Stats::Target::All || target == data.buffTarget;
    });
}

void StatBuff::OnStartBuff() {
    for (const std::string& target : m_Targets) Stats::Instance().Add(m_Key, target, m_Value);
}

void StatBuff::OnFinishBuff() {
    for (const std::string& target : m_Targets) Stats::Instance().Remove(m_Key, target, m_Value);
}

void StatBuff::OnUpdate() {
    // Frozen frames add nothing to the elapsed time, so a pause lengthens the buff in real time.
    if (m_Duration < 0 || IsTimeFrozen()) return;
    m_Elapsed += Time::Delta();
    if (m_Elapsed > m_Duration) expired = true;
}
