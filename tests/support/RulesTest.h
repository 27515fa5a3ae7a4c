#pragma once

#include <memory>

#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "services/Services.h"
#include "services/store/PreferenceStore.h"
#include "tests/support/EngineTest.h"

/// A new game on the shipped tables, with local services and an in-memory store. The clock stands at noon, local time,
/// on Wednesday 15 May 2024, nine hours ahead of UTC.
///
/// A test that expects particular numbers puts rows of its own into `Tables()`, so that balancing cannot break it.
class RulesTest : public EngineTest {
protected:
    RulesTest();
    ~RulesTest() override;

    static GameData& Tables() { return GameData::Instance(); }
    PreferenceStore& Store() const { return *services.preferences; }

    template <class Data>
    static RowPtr<Data> Row(Data data) {
        return std::make_shared<const Data>(std::move(data));
    }

    /// Drops everything in memory and loads the game from the store, as a new process would.
    static void Restart();
    static void PassTime(TimeSpan span);

    Services services;
};
