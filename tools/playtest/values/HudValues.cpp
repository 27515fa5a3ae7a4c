/*
 * Checks the battle screen's labels against the save and reads the open pause counts. The labels
 * and the pauses belong to different managers, so one group can be available while the other is
 * not.
 */
#include "engine/ui/Text.h"
#include "game/core/TimeManager.h"
#include "game/hud/MainCanvasManager.h"
#include "tools/playtest/values/LoadedSave.h"

namespace {

MainCanvasManager& Hud() {
    if (!MainCanvasManager::hasInstance()) throw Value::Unavailable("the battle screen is not up");
    return MainCanvasManager::Instance();
}

TimeManager& Pauses() {
    if (!TimeManager::hasInstance()) throw Value::Unavailable("the battle has not started");
    return TimeManager::Instance();
}

// Compares written text, not numbers, so both sides must be formatted alike. That is why the rodad
// is wrapped in a NumberSet before it is written.
const Value k_Counters("hud.countersEqualWallet", [] {
    return Hud().coinCounterText->GetText() == LoadedSave().coin().ToString() &&
           Hud().rodadText->GetText() == NumberSet(LoadedSave().rodad()).ToString();
});
const Value k_Dps("hud.dpsIsCurrent",
                  [] { return Hud().dpsText->GetText() == LoadedSave().currentCityTotalDps().ToString(); });
const Value k_UnitPauses("pauses.units", [] { return Pauses().pauseBuildingUnitCount(); });
const Value k_MonsterPauses("pauses.monsters", [] { return Pauses().pauseMonsterCount(); });

}  // namespace
