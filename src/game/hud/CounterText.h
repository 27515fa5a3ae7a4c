#pragma once

#include "engine/ui/Text.h"
#include "game/core/NumberSet.h"

/// Moves a shown amount a share of the way to its target and writes it, as the wallet counters do at each tick.
inline void EaseCounterText(NumberSet& shown, NumberSet target, float speed, Text& text) {
    if (shown == target) return;
    const NumberSet next = NumberSet::Lerp(shown, target, speed);
    // Rounding can leave the last step too small to take.
    shown = next == shown ? target : next;
    text.SetText(shown.ToString());
}
