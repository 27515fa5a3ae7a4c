#pragma once

#include <vector>

#include "game/city/BuildingManager.h"

/// The buildings of the movie dungeon's island. The island has a layout for each kind of city; the one that matches
/// the dungeon's city fights, with the buildings saved for that city, and the others stay hidden.
class DungeonBuildingManager : public BuildingManager {
public:
    /// One for each layout, in the order of `BuildingCities`.
    std::vector<Ref<BeforeBuildingConfig>> beforeBuildingConfig;
    /// The roots of the layouts: Tokyo's, London's, and the one every other city uses.
    std::vector<Ref<SceneObject>> BuildingCities;
    int buildingCityIdx = 0;

    void Init() override;
    /// As in a city, but a building at the top level offers nothing more.
    bool FindExistUpgrade() const override;

    /// The layout that a city's buildings stand in.
    static int LayoutIndex(std::string_view cityID);

    COMPONENT(DungeonBuildingManager, BuildingManager, FIELDS(beforeBuildingConfig, BuildingCities))

protected:
    void OnCreated() override;
};
