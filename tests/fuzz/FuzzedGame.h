#pragma once

#include "engine/os/Clock.h"
#include "engine/os/Random.h"
#include "game/state/SaveData.h"
#include "services/Services.h"
#include "services/store/PreferenceStore.h"
#include "tests/support/ShippedSheets.h"

/// Gives each input the same new game on the shipped tables, with an empty in-memory store.
inline void StartFuzzedGame() {
    static Services services;
    if (!GameData::Instance().isLoaded()) LoadShippedTables();
    Clock::UseFake(std::chrono::sys_days(std::chrono::year(2024) / 5 / 15), std::chrono::hours(9));
    Random::SeedAll(1);
    services.preferences = std::make_unique<PreferenceStore>();
    SaveData::DestroyInstance();
    Save().Init();
    Save().LoadPrevOrSaveFirst();
}

inline void Require(bool promise) {
    if (!promise) std::abort();
}
