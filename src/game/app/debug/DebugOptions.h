#pragma once

#include <functional>
#include <string>
#include <vector>

class OptionRegistry;

/// The developer's options: cheats on the player's state, resets of timers and records, and the platform, offerwall
/// and ad services called by hand. It fills the panel's registry, grouped by category; its own three numbers are
/// inputs of the entries after them and are never saved.
class DebugOptions {
public:
    int coin = 0;
    int stage = 0;
    int CustomAwardCurrency = 0;

    /// Made once the settings turn the panel on; absent otherwise.
    static DebugOptions* Current() { return m_Current; }
    /// Makes the current options and registers every entry, once per run.
    static void Install();

    /// Moves the current city to `stage`, with the wave, boss and title-monster lookups that belong to it. A stage
    /// below 1 would write negative indices, and a dungeon run has no stage of its own, so both are refused.
    static bool ChangeStage(int stage);
    /// Leaves the player one exp short of the next level, or levels up when already that close.
    static void IncreaseExp();

private:
    static inline DebugOptions* m_Current = nullptr;

    // Each fills the entries of some categories (the file is named after the method).
    static void AddServices(OptionRegistry& registry);
    static void AddResets(OptionRegistry& registry);
    static void AddCheats(OptionRegistry& registry);
    static void AddCollections(OptionRegistry& registry);
    static void AddTests(OptionRegistry& registry);
    static void AddPlatform(OptionRegistry& registry);
};

/// The shapes of the entries, for the files that fill the registry.
namespace debug_entry {
void AddAction(OptionRegistry& registry, std::string category, std::string name, std::function<void()> press);
void AddToggle(OptionRegistry& registry, std::string category, std::string name, std::function<bool()> read,
               std::function<void(bool)> write);
void AddNumber(OptionRegistry& registry, std::string category, std::string name, int& value);
void AddChoice(OptionRegistry& registry, std::string category, std::string name, std::vector<std::string> choices,
               std::function<int()> read, std::function<void(int)> write);
void AddReadOnly(OptionRegistry& registry, std::string category, std::string name, std::function<std::string()> show);
}  // namespace debug_entry
