#include "game/stage_events/effects/GameCanvasManager.h"
#include "tools/playtest/Value.h"

namespace {

GameCanvasManager& Canvas() {
    if (!GameCanvasManager::hasInstance()) throw Value::Unavailable("there is no battle");
    return GameCanvasManager::Instance();
}

/// How many damage numbers are on show, and how many of them are partly hidden by another or by the countdown.
const Value k_Shown("damage.shown", [] { return Canvas().CountCrowdedDamageTexts().first; });
const Value k_Crowded("damage.crowded", [] { return Canvas().CountCrowdedDamageTexts().second; });

}  // namespace
