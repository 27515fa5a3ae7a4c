#pragma once

#include <string>
#include <vector>

#include "game/core/DateTime.h"

/// Single settings that are not numbers.
struct EtcData {
    std::string androidAppUrl;
    std::string appleId;
    std::vector<DayOfWeek> specialStageDaysOfWeek;
};

/// A stage at which the player is asked for a rating.
struct RateUsData {
    std::string cityID;
    int stage = 0;
};

/// A line of the credits.
struct CreditData {
    std::string role;
    std::string name;
};
