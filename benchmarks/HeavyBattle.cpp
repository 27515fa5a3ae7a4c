#include "benchmarks/HeavyBattle.h"

#include "engine/render/View.h"
#include "engine/scene/World.h"
#include "game/battle/buildings/BuildingControllerUnit.h"
#include "game/battle/units/Unit.h"
#include "game/city/BuildingManager.h"
#include "tools/playtest/Objects.h"

namespace {

constexpr const char* k_Enter = "start save tests/saves/heavy_battle.json; include tests/play/enter.steps";
/// Until every building has sent its first units and the oldest have gone back to their pools.
constexpr const char* k_UntilFighting = "until enemy.hittable within 20; wait 15";
constexpr const char* k_UntilCrowdSettles = "wait 15";
/// Leaves room for the crowd to thin out now and then.
constexpr double k_Margin = 1.2;

bool IsFighting(const Unit& unit) {
    const bool fights = unit.state() == Unit::State::Move || unit.state() == Unit::State::Attack;
    return fights && Objects::IsVisible(unit.Object()) && View::rect().Contains(Objects::ScreenCenter(unit.Object()));
}

}  // namespace

HeavyBattle::HeavyBattle(int width, int height)
    : m_Play(std::make_unique<Playthrough>(Playthrough::Options{.name = "heavy_battle", .printsLog = false},
                                           Carried{.width = width, .height = height})) {
    m_Play->Do(k_Enter);
    m_Play->Do(k_UntilFighting);

    for (const Ref<BuildingController>& building : BuildingManager::Instance().buildingControllers()) {
        const Ref<BuildingControllerUnit> sender = building->Object().Get<BuildingControllerUnit>();
        if (!sender) continue;
        // A building raises this for each action and each tap, as it sends the unit of its own.
        sender->onAction.Add(Handler<>([sender, factor = m_UnitFactor] {
            for (int extra = 1; extra < *factor; ++extra) sender->SpawnUnit();
        }));
    }
    const double alone = MeanFightingUnits(2);
    SetUnitFactor(static_cast<int>(std::ceil(k_FightingUnits * k_Margin / std::max(alone, 1.0))));
}

void HeavyBattle::SetUnitFactor(int factor) {
    *m_UnitFactor = factor;
    m_Play->Do(k_UntilCrowdSettles);
}

int HeavyBattle::CountFightingUnits() {
    int count = 0;
    for (const Ref<Unit>& unit : World::FindAll<Unit>()) count += IsFighting(*unit) ? 1 : 0;
    return count;
}

double HeavyBattle::MeanFightingUnits(int seconds) {
    constexpr int k_CountsPerSecond = 6;
    int total = 0;
    for (int count = 0; count < seconds * k_CountsPerSecond; ++count) {
        m_Play->RunSeconds(1.0 / k_CountsPerSecond);
        total += CountFightingUnits();
    }
    return static_cast<double>(total) / (seconds * k_CountsPerSecond);
}
