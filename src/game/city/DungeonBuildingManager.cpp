/*
 * Chooses the layout for the dungeon's city, hides the others and gathers the chosen one's
 * buildings. OnCreated settles the index that Init uses, so it has to run first.
 */
#include "game/city/DungeonBuildingManager.h"

#include "game/battle/buildings/BuildingController.h"
#include "game/city/BeforeBuildingConfig.h"
#include "game/city/WorldCanvasBuildingUI.h"
#include "game/core/MetaData.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(DungeonBuildingManager)

int DungeonBuildingManager::LayoutIndex(std::string_view cityID) {
    if (cityID == MetaData::k_CityID_Tokyo) return 0;
    if (cityID == MetaData::k_CityID_London) return 1;
    return 2;
}

void DungeonBuildingManager::OnCreated() {
    buildingCityIdx = LayoutIndex(Dungeon::GetCurrentCity());
    // Checked against both lists, because Init indexes the second without a check. With only two
    // layouts, a city other than Tokyo or London gets 2 and throws here.
    if (buildingCityIdx >= std::ssize(BuildingCities) || buildingCityIdx >= std::ssize(beforeBuildingConfig)) {
        throw std::logic_error("The dungeon has no layout for its city");
    }
    for (int index = 0; index < std::ssize(BuildingCities); ++index) {
        BuildingCities[index]->SetActive(index == buildingCityIdx);
    }
    CollectBuildings(*BuildingCities[buildingCityIdx]);
}

void DungeonBuildingManager::Init() {
    InitBuildings(*beforeBuildingConfig[buildingCityIdx]);
}

bool DungeonBuildingManager::FindExistUpgrade() const {
    const double levelMax = GameData::Constant(MetaData::k_ConstantID_BuildingLevelMax);
    return std::ranges::any_of(m_BuildingControllerList, [levelMax](const auto& controller) {
        // A building with a tag leaves the verdict to it, boosts included; one without needs a
        // record below the top level and a cost within the coins.
        if (controller->buildingUI) return controller->buildingUI->CanAffordNextStep();
        return controller->save && controller->cost() <= Save().coin() && controller->save->level < levelMax;
    });
}
