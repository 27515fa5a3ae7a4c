/*
 * Collects a city's building controllers when it is created, and finds them by id to select, pause
 * or place them. Init depends on that collection: it gives every controller its plot's picture and
 * only then initialises them. Placing a new site adds it to the save, initialises its controller
 * and then writes the save. Calls for all buildings or units walk the collected lists.
 */
#include "game/city/BuildingManager.h"

#include "game/battle/buildings/BuildingControllerUnit.h"
#include "game/city/BeforeBuildingConfig.h"
#include "game/city/WorldCanvasBuildingUI.h"
#include "game/stage_events/camera/CameraManager.h"
#include "game/state/SaveData.h"

DEFINE_COMPONENT(BuildingManager)

namespace {
// One search serves both lists. The first match counts, and an id without a match gives null.
template <class Controller>
Ref<Controller> Find(const std::vector<Ref<Controller>>& controllers, std::string_view buildingID) {
    const auto found =
        std::ranges::find_if(controllers, [&](const auto& one) { return one->buildingID == buildingID; });
    return found == controllers.end() ? nullptr : *found;
}
}  // namespace

void BuildingManager::OnCreated() {
    CollectBuildings(Object());
}

void BuildingManager::CollectBuildings(SceneObject& root) {
    // The lists are replaced, not extended, so collecting from another root lets go of the
    // buildings found before.
    m_BuildingControllerList = root.GetAllInChildren<BuildingController>(Search::All);
    m_BuildingControllerUnitArray = root.GetAllInChildren<BuildingControllerUnit>(Search::All);
    m_MainBuildingController = root.GetInChildren<BuildingControllerMain>(Search::All);
}

void BuildingManager::Init() {
    // Markup may leave the config out, so its absence shows only here.
    if (!beforeBuildingConfig) throw std::logic_error("A city's buildings need the pictures of their plots");
    InitBuildings(*beforeBuildingConfig);
}

void BuildingManager::InitBuildings(const BeforeBuildingConfig& config) {
    // One building's Init may place another's site, which needs its picture by then.
    for (const auto& controller : m_BuildingControllerList) {
        controller->SetBeforeBuildingSprite(config.GetBeforeBuildingSprite(controller->buildingID));
    }
    for (const auto& controller : m_BuildingControllerList) controller->Init(false);
}

Routine BuildingManager::LoadUnits() {
    // Each building's units finish loading before the next building's start.
    for (const auto& controller : m_BuildingControllerUnitArray) co_await controller->LoadUnit();
}

Ref<BuildingController> BuildingManager::FindBuildingController(std::string_view buildingID) const {
    return Find(m_BuildingControllerList, buildingID);
}

Ref<BuildingControllerUnit> BuildingManager::FindBuildingControllerUnit(std::string_view buildingID) const {
    return Find(m_BuildingControllerUnitArray, buildingID);
}

void BuildingManager::SelectBuilding(std::string_view buildingID) {
    // An unknown id becomes null, which the other overload ignores.
    SelectBuilding(FindBuildingController(buildingID).Get());
}

void BuildingManager::SelectBuilding(BuildingController* buildingController) {
    if (!buildingController || !tapEnable || CameraManager::Instance().movingToTarget) return;
    // While one building is set as the only choice, a call for another changes nothing.
    if (m_SelectOnlyOnceBuildingController && m_SelectOnlyOnceBuildingController.Get() != buildingController) return;
    // The limit is lifted before the event, so that the event's own code can set a new one.
    m_SelectOnlyOnceBuildingController = nullptr;
    buildingController->OnSelectedEvent();
}

void BuildingManager::SetSelectOnlyOnceBuilding(BuildingController* buildingController) {
    // Null lifts the limit.
    m_SelectOnlyOnceBuildingController = buildingController;
}

void BuildingManager::ConstructNextBuilding() {
    for (const auto& controller : m_BuildingControllerList) {
        if (!controller->ExistNextBuilding()) continue;
        // The new building is in the save before its Init runs, and the cities are written after
        // it, so that changes Init makes to them are kept too.
        Save().AddBuilding(controller->nextBuildingID, 0, 0);
        // The next id must belong to a collected building. True marks a site placed just now,
        // where InitBuildings passes false.
        FindBuildingController(controller->nextBuildingID)->Init(true);
        Save().SaveCities();
        return;
    }
}

bool BuildingManager::FindExistUpgrade() const {
    return std::ranges::any_of(m_BuildingControllerList, [](const auto& controller) {
        // Where a building has a UI, its answer is final, even if it is no. Otherwise the building
        // needs a save entry and a cost that the coins cover; an equal amount is enough.
        if (controller->buildingUI) return controller->buildingUI->CanAffordNextStep();
        return controller->save && controller->cost() <= Save().coin();
    });
}

void BuildingManager::PauseBuilding(std::string_view buildingID) {
    // The id must belong to a collected building, here and in ResumeBuilding.
    FindBuildingController(buildingID)->Pause();
}

void BuildingManager::ResumeBuilding(std::string_view buildingID) {
    FindBuildingController(buildingID)->Resume();
}

void BuildingManager::RemoveAllUnits() {
    for (const auto& controller : m_BuildingControllerUnitArray) controller->RemoveAllUnits();
}

void BuildingManager::DecreaseProductTime(float seconds) {
    // Production gets shorter by counting time as already passed: 5 seconds here put each building
    // 5 seconds further on.
    for (const auto& controller : m_BuildingControllerList) controller->AddElapsedTime(seconds);
}

void BuildingManager::CreateMainUnit(int count) {
    // A scene may have no main building, and then no units are sent. A count of 0 or less sends
    // none either.
    if (!m_MainBuildingController) return;
    for (int sent = 0; sent < count; ++sent) m_MainBuildingController->SpawnUnitWithDPS();
}

bool BuildingManager::isMainBuildingWorking() const {
    return m_MainBuildingController && m_MainBuildingController->IsActive();
}
