/*
 * Names the vibration patterns and gives each moment of play a field that selects one. The fields
 * start as `None`, for which `HapticManager` plays nothing, so a moment stays still until it is
 * configured.
 */
#pragma once

#include "engine/scene/Reflection.h"

enum class HapticTypes { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

/// The vibration that each moment of play gives.
struct HapticConfig {
    HapticTypes weakPoint = HapticTypes::None;
    HapticTypes feverPoint = HapticTypes::None;
    HapticTypes fireEventPress = HapticTypes::None;
    HapticTypes fireEventDone = HapticTypes::None;
    HapticTypes cardSelect = HapticTypes::None;
    HapticTypes upgradeNormal = HapticTypes::None;
    HapticTypes upgradeBoost = HapticTypes::None;
    HapticTypes bossTimeOver = HapticTypes::None;
    HapticTypes build = HapticTypes::None;
    HapticTypes bossWarning = HapticTypes::None;

    // A new moment needs an entry in this list as well as a field above.
    RECORD(HapticConfig, FIELDS(weakPoint, feverPoint, fireEventPress, fireEventDone, cardSelect, upgradeNormal,
                                upgradeBoost, bossTimeOver, build, bossWarning))
};
