/*
 * Gives scripts a building's figures by its id, from two sources. Level and grade come from the
 * save, so they need a loaded save; working, burning, elapsed time and attackers are read from the
 * controller in the running scene. The two lookups fail separately, each with its own message.
 */
#include "game/battle/buildings/BuildingController.h"
#include "game/battle/units/Unit.h"
#include "game/city/BuildingManager.h"
#include "tools/playtest/values/LoadedSave.h"

namespace {

const BuildingSave& Record(const std::string& id) {
    const auto record = LoadedSave().GetBuilding(id);
    if (!record) throw Value::Unavailable("the city has no site for " + id);
    return *record;
}

const BuildingController& Controller(const std::string& id) {
    // The manager's existence is tested before it is asked, so a missing manager and an unknown id
    // end in the same exception.
    const auto found =
        BuildingManager::hasInstance() ? BuildingManager::Instance().FindBuildingController(id) : nullptr;
    if (!found) throw Value::Unavailable("the scene has no building " + id);
    return *found;
}

const Value k_Level("building.level.", [](const std::string& id) { return Record(id).level; });
const Value k_Grade("building.grade.", [](const std::string& id) { return Record(id).grade; });
const Value k_Working("building.working.", [](const std::string& id) { return Controller(id).IsActive(); });
const Value k_Burning("building.burning.", [](const std::string& id) { return Controller(id).fireEvent(); });
const Value k_Elapsed("building.elapsed.", [](const std::string& id) { return Controller(id).elapsedTime(); });
// Counts units by their place in the hierarchy: with five units under the building's object and
// two in the Attack state, the answer is 2.
const Value k_Attackers("building.attackers.", [](const std::string& id) {
    return std::ranges::count(Controller(id).Object().GetAllInChildren<Unit>(), Unit::State::Attack,
                              [](const Ref<Unit>& unit) { return unit->state(); });
});
const Value k_TapDps("save.tapDps", [] { return LoadedSave().tapDps.ToDouble(); });

}  // namespace
