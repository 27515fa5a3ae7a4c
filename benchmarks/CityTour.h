#pragma once

#include <fmt/format.h>

#include "tools/playtest/Playthrough.h"

/// Every city in turn, each with the scenery that shows it has arrived, ending where a new game begins.
struct CityOnTour {
    const char* city;
    const char* scenery;
};

constexpr CityOnTour k_CityTour[] = {
    {"London_New", "LondonScenery"}, {"Sydney", "SydneyScenery"},   {"Arizona", "ArizonaScenery"},
    {"Paris", "ParisScenery"},       {"Newyork", "NewyorkScenery"}, {"Tokyo_New", "TokyoScenery"},
};

/// Goes to the city as entering it on the world map does, and returns once its battle has started.
inline void TravelTo(Playthrough& play, const CityOnTour& stop) {
    play.Do(
        fmt::format("city {0}; until save.city == {0} within 20; until count {1} == 1 within 20; "
                    "until battle.started within 30",
                    stop.city, stop.scenery));
}
