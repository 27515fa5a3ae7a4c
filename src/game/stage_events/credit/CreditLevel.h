#pragma once

#include <vector>

#include "engine/markup/Template.h"
#include "engine/scene/Reflection.h"

/// One stretch of the credits runner: how long it lasts, and what comes at the runner how often and how fast.
struct CreditLevel {
    float duration = 10;
    /// Multiplies the speed of the obstacles that follow the game's speed.
    float speed = 1;
    float obstaclePeriod = 2;
    std::vector<Asset<Template>> obstacles;

    RECORD(CreditLevel, FIELDS(duration, speed, obstaclePeriod, obstacles))
};
