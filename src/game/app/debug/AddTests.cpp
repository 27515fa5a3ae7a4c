/*
 * Registers the developer panel's entries for skipping lessons, trying out battle events, changing
 * the stage, picking haptics and switching the language. DebugOptions::AddTests passes one
 * registry through a helper for each group, and the helpers store lambdas that run when an entry
 * is pressed, read or written. Those lambdas fetch the save, the battle and the other managers at
 * that moment, so an entry can be registered before its target exists. Entries that need a running
 * battle check for it on each press and otherwise do nothing.
 */
#include <array>

#include "engine/core/OptionRegistry.h"
#include "engine/scene/World.h"
#include "game/ads/billboard/BillboardAdGroup.h"
#include "game/app/SceneLoader.h"
#include "game/app/debug/DebugOptions.h"
#include "game/app/debug/DebugPanel.h"
#include "game/app/debug/EnumChoices.h"
#include "game/audio/HapticManager.h"
#include "game/battle/InGameManager.h"
#include "game/platform/cloud/CloudSave.h"
#include "game/shop/achievements/AchievementManager.h"
#include "game/stage_events/survivors/SurvivorManager.h"
#include "game/stage_events/ufo/UFOSpawner.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/text/LanguageUtils.h"

using namespace debug_entry;

namespace {
// None is counted in, so it can be chosen too. EnumNamesOf walks from 0 up to this count, so a
// value placed after None would be missing from the choices.
constexpr int k_HapticTypeCount = static_cast<int>(HapticTypes::None) + 1;
constexpr int k_TestAutoClickProgress = 4;

// The lessons that lie before stage 20, and those before stage 25.
const std::vector<std::string> k_TutorialsToStage20{"Tutorial_01_01", "Tutorial_FirstUpgrade_01", "Tutorial_Card_01",
                                                    "Tutorial_UseCard_03"};
const std::vector<std::string> k_TutorialsToStage25{"Tutorial_01_01",   "Tutorial_FirstUpgrade_01",
                                                    "Tutorial_Card_01", "Tutorial_UseCard_03",
                                                    "Tutorial_Shop_01", "Tutorial_Achievement_01"};

/// Marks the lessons finished, lifts the block on section saves that a lesson may hold, and starts the battle anew.
void SkipTutorials(const std::vector<std::string>& ids) {
    // The order matters: the lessons are recorded first, the block is lifted before SaveTutorial
    // so that it cannot hold that save back, and the battle is loaded last, with the records
    // already in place.
    for (const std::string& id : ids) Save().AddFinishedTutorial(id);
    Save().ignoreSave = false;
    Save().SaveTutorial();
    SceneLoader::Instance().GotoInGame();
}

void AddTutorialSkips(OptionRegistry& registry) {
    // The keys are read on the press, not at registration, so the list holds whatever lessons the
    // tables have by then.
    AddAction(registry, "Tutorial Skip", "TutorialSkipAll",
              [] { SkipTutorials(GameData::Instance().tutorials.keys()); });
    AddAction(registry, "Tutorial Skip", "TutorialSkipToStage20", [] { SkipTutorials(k_TutorialsToStage20); });
    AddAction(registry, "Tutorial Skip", "TutorialSkipToStage25", [] { SkipTutorials(k_TutorialsToStage25); });
}

/// The battle's manager, outside a dungeon only.
InGameManager* CityBattle() {
    // Callers must check for null, which stands for both cases: a dungeon run, or no battle
    // manager at present.
    return !Dungeon::isDungeon && InGameManager::hasInstance() ? &InGameManager::Instance() : nullptr;
}

void AddBattleTests(OptionRegistry& registry) {
    AddAction(registry, "Test", "TestLoginBonus", [] {
        // The earliest possible time makes any wait counted from the last stamp long over. It is
        // saved before the title scene is loaded.
        Save().loginBonus().lastStampTime = DateTime::MinValue();
        Save().SaveLoginBonus();
        SceneLoader::Instance().GotoTitle();
    });
    AddAction(registry, "Test", "TestAutoClickMaxLevel", [] {
        // In a dungeon the press ends here, with nothing set and nothing saved.
        if (Dungeon::isDungeon) return;
        Save().daily().autoClick().SetProgress(k_TestAutoClickProgress, k_TestAutoClickProgress);
        Save().SaveCore();
    });
    AddAction(registry, "Test", "ShowTestInfo", [] { DebugPanel::Instance().ShowTestInfo(); });
    AddAction(registry, "Test", "TestFireEvent", [] {
        if (InGameManager::hasInstance()) InGameManager::Instance().TriggerFireEvent();
    });
    AddAction(registry, "Test", "TestSpawnSurvivor", [] {
        // CityBattle serves only as a check here; the survivor manager is a separate instance and
        // needs its own.
        if (CityBattle() && SurvivorManager::hasInstance()) SurvivorManager::Instance().Spawn();
    });
    // One pass for each kind of UFO. The flag is captured by value because the lambda outlives the
    // loop variable.
    for (const bool advertises : {false, true}) {
        AddAction(registry, "Test", advertises ? "TestAD_UFO" : "TestUFO", [advertises] {
            if (InGameManager* battle = CityBattle(); battle && battle->ufoSpawner) {
                battle->ufoSpawner->SpawnCustomUFO(advertises);
            }
        });
    }
    AddAction(registry, "Test", "TestAchievement", [] {
        for (const auto& [id, achievement] : Save().GetAllAchievements()) {
            // Leaves each unfinished achievement one short of its goal: with a goal of 10, a value
            // of 3 becomes 9. Those already at or past the goal keep their value, and one save
            // after the loop covers them all.
            if (achievement->value < achievement->goal) AchievementManager::Set(id, achievement->goal - 1);
        }
        Save().SaveAchievements();
    });
    AddAction(registry, "Test", "ShowAndHideBillboardAdStats", [] {
        // Find may come back empty, as in a scene without such a group; the press then does
        // nothing.
        if (const auto group = World::Find<BillboardAdGroup>()) group->ShowStat = !group->ShowStat;
    });
    AddAction(registry, "Test", "ShowAndHideBillboardAdBoard", [] {
        if (const auto group = World::Find<BillboardAdGroup>()) group->boardSwitch = !group->boardSwitch;
    });
    // This switch and the next work directly on the CloudSave instance, so they show its present
    // flags, and nothing is saved here.
    AddToggle(
        registry, "Test", "IgnoreCloudLoadInterval", [] { return CloudSave::Instance().isIgnoreLoadTime; },
        [](bool on) { CloudSave::Instance().isIgnoreLoadTime = on; });
    AddToggle(
        registry, "Test", "IgnoreCloudTooltipTime", [] { return CloudSave::Instance().isIgnoreCloudTooltipTime; },
        [](bool on) { CloudSave::Instance().isIgnoreCloudTooltipTime = on; });
}

void AddStage(OptionRegistry& registry) {
    // The entry keeps a reference to this field, so the current options must exist before this
    // runs; Install sets them first.
    AddNumber(registry, "Stage", "stage", DebugOptions::Current()->stage);
    AddAction(registry, "Stage", "ChangeStage", [] {
        // The field starts at 0, which ChangeStage refuses, so a number has to be entered first.
        // The cities are saved only when the stage did change.
        if (DebugOptions::ChangeStage(DebugOptions::Current()->stage)) Save().SaveCities();
    });
}

void AddHaptics(OptionRegistry& registry) {
    // Pairs each entry's name with a pointer to the config member it edits, so one pair of lambdas
    // serves them all.
    const std::pair<const char*, HapticTypes HapticConfig::*> moments[] = {
        {"hapticWeakPoint", &HapticConfig::weakPoint},           {"hapticFeverPoint", &HapticConfig::feverPoint},
        {"hapticFireEventPress", &HapticConfig::fireEventPress}, {"hapticFireEventDone", &HapticConfig::fireEventDone},
        {"hapticCardSelect", &HapticConfig::cardSelect},         {"hapticUpgradeNormal", &HapticConfig::upgradeNormal},
        {"hapticUpgradeBoost", &HapticConfig::upgradeBoost},
    };
    for (const auto& [name, moment] : moments) {
        // A choice's index is the enum's own value, since EnumNamesOf lists the names from 0
        // without gaps; the casts both ways rely on that. The member pointer is captured by value,
        // as the table is gone once this method returns.
        AddChoice(
            registry, "Haptic", name, EnumNamesOf<HapticTypes>(k_HapticTypeCount),
            [moment] { return static_cast<int>(HapticManager::Instance().config.*moment); },
            [moment](int index) { HapticManager::Instance().config.*moment = static_cast<HapticTypes>(index); });
    }
}

void AddLanguages(OptionRegistry& registry) {
    // The names must stand in the order of LanguageUtils::languageArray, because the two are
    // matched by index. The length comes from k_GameLanguageCount: surplus names do not compile,
    // but a count raised without a new name leaves a null pointer at the end.
    constexpr std::array<const char*, k_GameLanguageCount> names{
        "English", "Korean", "Japanese", "Chinese", "ChineseTraditional", "French", "Spanish"};
    for (std::size_t index = 0; index < names.size(); ++index) {
        const SystemLanguage language = LanguageUtils::languageArray.at(index);
        AddAction(registry, "Language", names.at(index), [language] { LanguageUtils::ChangeLanguage(language); });
    }
}
}  // namespace

void DebugOptions::AddTests(OptionRegistry& registry) {
    AddTutorialSkips(registry);
    AddBattleTests(registry);
    AddStage(registry);
    AddHaptics(registry);
    AddLanguages(registry);
}
