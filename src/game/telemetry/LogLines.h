#pragma once

#include <cstdint>
#include <string>

#include "services/support/JsonLine.h"

/// For the developer log: a boss of a city stage was beaten ("success") or its time ran out ("failed").
struct BossLogLine {
    std::string boss;
    int stage = 0;
    std::string cityID;

    JsonLine ToJson() const { return JsonLine().Add("boss", boss).Add("stage", stage).Add("cityid", cityID); }
};

/// For the developer log: the player has reached a level.
struct LevelUpLogLine {
    int64_t level = 0;

    JsonLine ToJson() const { return JsonLine().Add("type", "levelup").Add("level", level); }
};

/// For the developer log: the game quits after this many seconds.
struct SessionTimeLogLine {
    double sessionTime = 0;

    JsonLine ToJson() const { return JsonLine().Add("sessiontime", sessionTime); }
};
