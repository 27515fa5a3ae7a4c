#pragma once

#include <vector>

#include "engine/scene/PrefabSingleton.h"

class BeforeBuildingConfig;
class BuildingController;
class BuildingControllerMain;
class BuildingControllerUnit;

/// Knows every building below it in a city's scene, and places the next site whenever one has been built.
class BuildingManager : public PrefabSingleton<BuildingManager> {
public:
    /// What the plots look like before they are built on; the movie dungeon keeps one for each of its layouts.
    Ref<BeforeBuildingConfig> beforeBuildingConfig;
    Event<> onCompleteOpenGate;
    /// While false, no building can be selected.
    bool tapEnable = true;

    virtual void Init();
    Routine LoadUnits();

    const std::vector<Ref<BuildingController>>& buildingControllers() const { return m_BuildingControllerList; }
    /// Absent for an id that the scene has no building for.
    Ref<BuildingController> FindBuildingController(std::string_view buildingID) const;
    Ref<BuildingControllerUnit> FindBuildingControllerUnit(std::string_view buildingID) const;

    void SelectBuilding(std::string_view buildingID);
    void SelectBuilding(BuildingController* buildingController);
    /// Until it has been selected, no other building can be.
    void SetSelectOnlyOnceBuilding(BuildingController* buildingController);
    Ref<BuildingController> selectOnlyOnceBuildingController() const { return m_SelectOnlyOnceBuildingController; }

    /// Places one site at most.
    void ConstructNextBuilding();
    /// Whether the coins suffice for any building's next step.
    virtual bool FindExistUpgrade() const;

    void PauseBuilding(std::string_view buildingID);
    void ResumeBuilding(std::string_view buildingID);
    void RemoveAllUnits();
    void DecreaseProductTime(float seconds);
    void CreateMainUnit(int count);
    bool isMainBuildingWorking() const;

    COMPONENT(BuildingManager, Component, OPTIONAL(beforeBuildingConfig))

protected:
    void OnCreated() override;
    /// Takes the buildings below this root, hidden ones too.
    void CollectBuildings(SceneObject& root);
    void InitBuildings(const BeforeBuildingConfig& config);

    Ref<BuildingControllerMain> m_MainBuildingController;
    std::vector<Ref<BuildingController>> m_BuildingControllerList;
    std::vector<Ref<BuildingControllerUnit>> m_BuildingControllerUnitArray;
    Ref<BuildingController> m_SelectOnlyOnceBuildingController;
};
