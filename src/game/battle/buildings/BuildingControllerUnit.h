#pragma once

#include "game/battle/buildings/BuildingController.h"
#include "game/core/OrderedMap.h"

class ObjectPool;
class Unit;

/// A building that sends units along a path to the monster. Each grade has its own kind of unit, from its own bundle;
/// after a grade-up the old kind stays loaded until the last of them is back in its pool.
class BuildingControllerUnit : public BuildingController {
public:
    /// Units pass a random spot within the radius of this world position.
    struct PathInfo {
        Vec2 position{0};
        float radius = 0;
        /// Stretches the circle sideways, so that a crowd can fan out along the shore.
        float widening = 1;
        RECORD(PathInfo, FIELDS(position, radius, widening))
    };

    /// The first point is where units appear.
    std::vector<PathInfo> pathInfoList;

    void Init(bool showGateFenceAni) override;
    Routine LoadUnit();
    static std::string GetUnitAssetBundleName(std::string_view unitID);
    static void UnloadUnit(std::string_view unitID);
    void UnloadAllUnits();

    bool CanInvokeAction() const;
    void Action(int count) override;
    /// Absent when the pool has no free copy.
    virtual Ref<Unit> SpawnUnit();
    /// Sends a unit for a tap, and counts it in the tap DPS for as long as it lives.
    void SpawnUnitWithDPS();
    /// Without their die callbacks.
    void RemoveAllUnits();
    Ref<SceneObject> GetObject(std::string_view typeName);
    Ref<SceneObject> GetObject_IncludePrevUnits(std::string_view typeName);
    float moveSpeedMultiplier() const { return m_MoveSpeedMultiplier; }

    std::string GetBuildingInfoText() const override;
    std::string GetBuildingInfoTextOfNextGrade() const override;

    COMPONENT(BuildingControllerUnit, BuildingController, FIELDS(pathInfoList))

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void AddBuffEffect(const StatBuff& buff) override;
    void RemoveBuffEffect(const StatBuff& buff) override;
    void OnBuildingGradeChanged(const std::string& id) override;
    void ReadStats() override;

private:
    void InstantiateUnits(const std::string& unitID);
    void DestroyPrevUnits();
    Routine SpawnUnits(int count);
    bool IsMeantForUnits(const StatBuff& buff) const;
    std::string InfoText(int grade, NumberSet dps) const;

    Ref<ObjectPool> m_UnitObjectPool;
    std::string m_UnitID;
    OrderedMap<std::string, Ref<ObjectPool>> m_PrevUnitObjectPools;
    /// Kept so that a spawn allocates nothing.
    std::vector<Vec2> m_MovePositions;
    float m_MoveSpeedMultiplier = 1;
    bool m_UnitBuffed = false;
};

/// The building that also sends a unit for every tap.
class BuildingControllerMain : public BuildingControllerUnit {
public:
    COMPONENT(BuildingControllerMain, BuildingControllerUnit)
};
