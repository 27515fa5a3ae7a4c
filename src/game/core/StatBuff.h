#pragma once

#include <string>
#include <vector>

#include "game/core/Buff.h"

struct BuildingData;

/// A played card's bonus: raises one stat for its targets until its time is up or the city is defeated.
class StatBuff : public Buff {
public:
    /// The value is a percentage. A negative duration lasts until the defeat.
    StatBuff(float duration, std::string key, std::vector<std::string> targets, double value);

    /// Whether the clocks of card effects stand still: while the player's side is paused and in a dungeon's fever.
    static bool IsTimeFrozen();

    const std::vector<std::string>& targets() const { return m_Targets; }
    bool IsValidFor(const BuildingData& data) const;

    void OnStartBuff() override;
    void OnFinishBuff() override;
    void OnUpdate() override;
    void OnDefeat() override { expired = true; }

private:
    std::vector<std::string> m_Targets;
    std::string m_Key;
    double m_Value;
    float m_Duration;
    float m_Elapsed = 0;
};
