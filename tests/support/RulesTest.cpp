/*
 * Sets up a fake clock, then the shipped tables, then a new game, so that the game starts with
 * both in place. The destructor removes the game, empties the tables and gives back the real
 * clock.
 */
#include "tests/support/RulesTest.h"

#include "engine/os/Clock.h"
#include "engine/scene/World.h"
#include "game/core/RulesHost.h"
#include "tests/support/ShippedSheets.h"

using namespace std::chrono_literals;

RulesTest::RulesTest() : services({}, ShippedContent::Folder()) {
    Clock::UseFake(std::chrono::sys_days(2024y / 5 / 15) + 3h, 9h);
    LoadShippedTables();
    Restart();
}

RulesTest::~RulesTest() {
    // Components may still use the state and the services as they go.
    World::Reset();
    RulesHost::Install(nullptr);
    SaveData::DestroyInstance();
    Tables().InitData();
    Clock::UseReal();
}

void RulesTest::Restart() {
    World::Reset();
    SaveData::DestroyInstance();
    // The store belongs to `services` and outlives the save, so what was stored before is there to
    // load.
    Save().Init();
    Save().LoadPrevOrSaveFirst();
}

void RulesTest::PassTime(TimeSpan span) {
    Clock::AdvanceFake(std::chrono::duration<double>(span.totalSeconds()));
}
