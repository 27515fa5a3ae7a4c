/*
 * Creates the developer's options once, fills the registry with their entries, and holds the
 * cheats on stage and exp along with the helpers that build each kind of entry. The registry deals
 * in doubles, so the helpers wrap typed getters and setters in conversions. ChangeStage alters the
 * save in memory and leaves the saving to its caller, while IncreaseExp saves by itself.
 */
#include "game/app/debug/DebugOptions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/OptionRegistry.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tables/StageRules.h"
#include "game/tutorial/TutorialManager.h"

namespace {
// Fixed here, whatever the tables say: the panel jumps by its own arithmetic.
constexpr int k_StagesPerBoss = 10;
constexpr int k_StagesPerTitleMonster = 40;

/// A number field takes whatever its steps make of it, up to what an int holds.
int ClampToInt(double number) {
    // Rounds first and clamps before the cast, because casting a double beyond the range of int is
    // undefined. 3000000000 becomes 2147483647.
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::round(number), lowest, highest));
}
}  // namespace

void DebugOptions::Install() {
    // A second call ends here, so no entry is registered twice.
    if (m_Current) return;
    // Static, because number entries keep references to its fields for as long as they stay
    // registered.
    static DebugOptions options;
    // Set before the entries are added: AddTests reaches the stage field through Current().
    m_Current = &options;
    OptionRegistry& registry = OptionRegistry::Current();
    AddServices(registry);
    AddResets(registry);
    AddCheats(registry);
    AddCollections(registry);
    AddTests(registry);
    AddPlatform(registry);
}

bool DebugOptions::ChangeStage(int stage) {
    if (Dungeon::isDungeon) return false;
    if (stage < 1) {
        Log::Warning(fmt::format("The stage must be 1 or more, not {}.", stage));
        return false;
    }
    SaveData& save = Save();
    const CityData& city = save.currentCity()->data();
    // Bosses already passed, with a boss every ten stages. Stage 25 gives 24 / 10 = 2, so the wave
    // index is 25 - 2 - 1 = 22. Stages 10 and 11 both give wave index 9, as the boss count rises
    // between them.
    const int bosses = (stage - 1) / k_StagesPerBoss;
    save.SetStage(stage);
    save.SetWaveIndex(stage - bosses - 1);
    // A city with waves counts one boss per ten stages, any other city one per stage: at stage 25
    // the index is 2 or 24. It must be set before the next line, which reads it back to select the
    // boss.
    save.SetBossIndex(city.useWave ? bosses : stage - 1);
    save.SetNextBossID(SelectBossID(city, save.bossIndex()));
    // Stages 1 to 40 give 0, and 41 gives 1. Here too the index is set before the ID that is
    // selected from it.
    save.SetTorvanaxIndex((stage - 1) / k_StagesPerTitleMonster);
    save.SetNextTorvanaxID(SelectTorvanaxID(city, save.torvanaxIndex()));
    save.SetMonsterHP(CalculateAccumulateHP(city, stage));
    // Raised last, so that listeners find the stage, the indices and the health already in
    // agreement.
    Events().onChangeStage.Raise();
    return true;
}

void DebugOptions::IncreaseExp() {
    SaveData& save = Save();
    // With 100 exp required and 40 held, this is 59, which brings the player to 99. At 99 it is 0,
    // and the minimum of 1 below then completes the level.
    const int64_t shortOfNext = SaveData::GetExpRequiredForNextLevel(save.level()) - save.exp() - 1;
    if (save.IncreaseExp(std::max<int64_t>(shortOfNext, 1)) && TutorialManager::hasInstance()) {
        // The level is read after the increase, so the trigger carries the new one.
        TutorialManager::Instance().Trigger(MetaData::k_TutorialTriggerType_LevelUp, static_cast<double>(save.level()));
    }
    save.SaveCore();
}

namespace debug_entry {

void AddAction(OptionRegistry& registry, std::string category, std::string name, std::function<void()> press) {
    registry.Add({.category = std::move(category),
                  .name = std::move(name),
                  .kind = Option::Kind::Action,
                  .press = std::move(press)});
}

void AddToggle(OptionRegistry& registry, std::string category, std::string name, std::function<bool()> read,
               std::function<void(bool)> write) {
    // A switch is read as 1 or 0, and any number other than 0 written to it turns it on.
    registry.Add({.category = std::move(category),
                  .name = std::move(name),
                  .kind = Option::Kind::Toggle,
                  .read = [read = std::move(read)] { return read() ? 1.0 : 0.0; },
                  .write = [write = std::move(write)](double value) { write(value != 0); }});
}

// Keeps a reference to `value`, which must therefore outlive the entry.
void AddNumber(OptionRegistry& registry, std::string category, std::string name, int& value) {
    registry.Add({.category = std::move(category),
                  .name = std::move(name),
                  .kind = Option::Kind::Number,
                  .read = [&value] { return static_cast<double>(value); },
                  .write = [&value](double number) { value = ClampToInt(number); }});
}

void AddChoice(OptionRegistry& registry, std::string category, std::string name, std::vector<std::string> choices,
               std::function<int()> read, std::function<void(int)> write) {
    // The index is passed on without a range check; DebugEntryRow::Turn keeps its own writes
    // within the choices.
    registry.Add({.category = std::move(category),
                  .name = std::move(name),
                  .kind = Option::Kind::Choice,
                  .read = [read = std::move(read)] { return static_cast<double>(read()); },
                  .write = [write = std::move(write)](double index) { write(static_cast<int>(index)); },
                  .choices = std::move(choices)});
}

void AddReadOnly(OptionRegistry& registry, std::string category, std::string name, std::function<std::string()> show) {
    registry.Add({.category = std::move(category),
                  .name = std::move(name),
                  .kind = Option::Kind::ReadOnly,
                  .show = std::move(show)});
}

}  // namespace debug_entry
