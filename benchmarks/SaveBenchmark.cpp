#include <benchmark/benchmark.h>

#include "engine/scene/World.h"
#include "game/state/storage/SaveSections.h"
#include "services/Services.h"
#include "services/store/PreferenceStore.h"
#include "tests/support/LateGame.h"
#include "tests/support/ShippedSheets.h"

namespace {

/// A late game, written and committed to a store on disk.
void SaveAll(benchmark::State& state) {
    Services services;
    services.preferences = std::make_unique<PreferenceStore>(services.dataFolder);
    PreferenceStore& store = *services.preferences;
    LoadShippedTables();
    Save().Init();
    Save().LoadPrevOrSaveFirst();
    LateGame::Play();

    for ([[maybe_unused]] const auto iteration : state) {
        // The store skips a text that has not changed; the budget is for writing all of them.
        const SaveSections sections(Save());
        for (const auto& section : sections.all()) store.SetString(section.key, {});
        Save().IncreaseMoonstone(1);
        Save().IncreaseStage();
        Save().SaveAll();
        if (!store.Commit()) state.SkipWithError("The commit failed.");
    }

    World::Reset();
    SaveData::DestroyInstance();
}

}  // namespace

BENCHMARK(SaveAll)->Name("save_all_ms");
