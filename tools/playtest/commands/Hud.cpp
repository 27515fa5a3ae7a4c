/*
 * Reads the battle screen for a script, compares what it shows with the save, and moves the stage
 * or the premium currency on. The readings reach the screen through Hud() and Pauses(), which
 * report a value as unavailable while their manager does not exist. The commands change the save
 * first and only then raise the event or start the effect, so whatever reacts finds the new
 * numbers.
 */
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/TimeManager.h"
#include "game/hud/MainCanvasManager.h"
#include "game/hud/UIEffectManager.h"
#include "tools/playtest/Command.h"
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

/// The coming stages from left to right: "B" for a boss and "w" for a wave.
std::string StageStrip() {
    std::string strip;
    for (const SceneObject* item : Hud().stageIndicator->Object().Children()) {
        // A boss is told by its object's name, which must equal the prefab's; anything else counts
        // as a wave. Two waves and then a boss give "wwB".
        strip += item->Name() == Hud().indicatorItemBossPrefab->name ? 'B' : 'w';
    }
    return strip;
}

void SkipStages(Playthrough& play, Arguments& arguments) {
    SaveData& save = LoadedSave();
    // Counts on from the present stage: `skip 3` at stage 7 sets 10, and the event is raised once,
    // not for each stage between.
    save.SetStage(save.stage() + arguments.TakeCount("a number of stages"));
    Events().onChangeStage.Raise();
    play.RunFrames();
}

void FlyRodad(Playthrough& play, Arguments& arguments) {
    const int amount = arguments.TakeCount("an amount");
    LoadedSave().IncreaseRodad(amount, 0, true);
    // Only the show: the currency was granted in full by the line before, and does not wait for
    // the flight to end.
    UIEffectManager::Instance().StartRodadAbsorb(UIEffectManager::ScreenCenter(), amount);
    play.RunFrames();
}

const Command k_Skip("skip", "STAGES", "Moves the city on by that many stages at once.", &SkipStages);
const Command k_Gems("gems", "AMOUNT", "Grants premium currency, and flies it to its counter.", &FlyRodad);

const Value k_Strip("hud.strip", [] { return StageStrip(); });
const Value k_StripOffset("hud.stripOffset", [] { return Hud().stageIndicator->At().x; });
// Compares the texts as drawn, so a difference in format alone makes this false. The premium
// amount goes through NumberSet to be written out as the coins are.
const Value k_Counters("hud.countersEqualWallet", [] {
    return Hud().coinCounterText->GetText() == LoadedSave().coin().ToString() &&
           Hud().rodadText->GetText() == NumberSet(LoadedSave().rodad()).ToString();
});
const Value k_Dps("hud.dpsIsCurrent",
                  [] { return Hud().dpsText->GetText() == LoadedSave().currentCityTotalDps().ToString(); });
const Value k_UnitPauses("pauses.units", [] { return Pauses().pauseBuildingUnitCount(); });
const Value k_MonsterPauses("pauses.monsters", [] { return Pauses().pauseMonsterCount(); });

}  // namespace
