// The Moon colony: its settlers, and whether the world map's counters show what the wallet holds.

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/city/hq/HQManager.h"
#include "game/city/hq/HQTopPanel.h"
#include "game/city/worldmap/CityListPanel.h"
#include "game/core/NumberSet.h"
#include "tools/playtest/values/LoadedSave.h"

namespace {

// Throws without the headquarters' manager, so whatever reads the map through it needs both that
// manager and, for the wallet, a loaded save.
CityListPanel& WorldMap() {
    if (!HQManager::hasInstance()) throw Value::Unavailable("there are no headquarters");
    return *HQManager::Instance().cityListPanel;
}

bool MoonCountersShowWallet() {
    // This call comes first because it checks that the manager exists; the next line uses the
    // instance without a test of its own.
    const CityListPanel& map = WorldMap();
    const HQTopPanel& top = *HQManager::Instance().topPanel;
    // Settlers and moonstones are compared as plain digits, but the rodad in NumberSet's notation.
    // One label that differs makes the whole answer false.
    return map.settlerText->GetText() == std::to_string(LoadedSave().settler()) &&
           map.moonstoneText->GetText() == std::to_string(LoadedSave().moonstone()) &&
           top.rodadText->GetText() == NumberSet(LoadedSave().rodad()).ToString();
}

const Value k_Settler("save.settler", [] { return LoadedSave().settler(); });
const Value k_Citizens("save.totalCitizen", [] { return LoadedSave().totalCitizen(); });
const Value k_AtWork("moon.atWork", [] { return WorldMap().CountMiningSettlers(); });
// Settlers at work are counted apart from those in the save: 5 settlers, 3 survivors and 2 at work
// add up only if the total is 10.
const Value k_AddUp("moon.settlersAddUp", [] {
    return LoadedSave().settler() + LoadedSave().survivor() + WorldMap().CountMiningSettlers() ==
           LoadedSave().totalCitizen();
});
const Value k_Counters("moon.countersEqualWallet", &MoonCountersShowWallet);
/// The areas whose run is over and whose reward waits to be collected.
const Value k_RunsDone("moon.runsDone", [] {
    // Taken once, so that all areas are judged at the same moment.
    const DateTime now = DateTime::UtcNow();
    return std::ranges::count_if(LoadedSave().GetAllArea(), [&](const auto& entry) {
        return LoadedSave().CanReceiveRewardArea(entry.first, now);
    });
});
const Value k_AdBoosts("moon.adBoostsLeft", [] { return LoadedSave().daily().areaBoostAdWatchRemain(); });

}  // namespace
