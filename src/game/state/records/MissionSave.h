#pragma once

#include <string>

#include "game/core/NumberSet.h"

struct MissionData;

/// One of a city's missions.
struct MissionSave {
    std::string missionID;
    int value = 0;
    int goal = 0;
    /// Fixed when the goal is reached.
    NumberSet rewardValue;
    bool rewarded = false;

    /// Null when the mission has left the table. Such a mission stays in the save but is not played.
    const MissionData* data() const;
    bool cleared() const { return value >= goal; }
};
