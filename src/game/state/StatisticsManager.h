#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Event.h"
#include "engine/scene/PrefabSingleton.h"

/// Counts what the player has done, in total and since the last time travel, and saves each change.
/// Changes are dropped until the save is loaded. It lives for the whole run.
class StatisticsManager : public PrefabSingleton<StatisticsManager> {
public:
    using StatisticsEvent = Event<std::string, double>;

    /// A total has changed: its key and its new value.
    StatisticsEvent onChanged;

    double GetStatistics(std::string_view key) const;
    void IncreaseStatistics(std::string_view key, double value);
    void SetStatistics(std::string_view key, double value);

    double GetTimeTravelStatistics(std::string_view key) const;
    void IncreaseTimeTravelStatistics(std::string_view key, double value);
    void SetTimeTravelStatistics(std::string_view key, double value);

    /// Counts the enemy on the field under its kind, in both.
    void IncreaseMonsterDie();
    /// Zeroes the stage that each city has reached.
    void ResetByTimeTravel();

    COMPONENT(StatisticsManager, Component)

protected:
    void OnCreated() override { Object().KeepAcrossScenes(); }
};
