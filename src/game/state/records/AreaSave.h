#pragma once

#include "game/core/DateTime.h"

/// A mining area of the Moon colony.
struct AreaSave {
    /// True while the area is idle.
    bool isReceiveReward = false;
    /// When the running action started.
    DateTime lastActionTime;

    void ReceiveReward() { isReceiveReward = true; }
};
