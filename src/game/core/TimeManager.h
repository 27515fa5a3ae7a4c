#pragma once

#include "engine/scene/PrefabSingleton.h"

/// Freezes the battle without stopping the engine's clock. The player's side and the enemy's are counted apart, and a
/// side runs again when every pause has had its resume. A surplus resume is harmless and repeats the "running" event,
/// which the revenge relies on. The counts die with the scene.
class TimeManager : public PrefabSingleton<TimeManager> {
public:
    // The argument tells whether the side is now paused.
    Event<bool> onChangePauseBuildingUnit;
    Event<bool> onChangePauseMonster;

    void PauseBuildingUnit();
    void ResumeBuildingUnit();
    void PauseMonster();
    void ResumeMonster();
    void PauseAll();
    void ResumeAll();

    bool isPausedBuildingUnit() const { return m_PauseBuildingUnit > 0; }
    bool isPausedMonster() const { return m_PauseMonster > 0; }
    /// The open pauses of each side, for finding one that leaked.
    int pauseBuildingUnitCount() const { return m_PauseBuildingUnit; }
    int pauseMonsterCount() const { return m_PauseMonster; }

    COMPONENT(TimeManager, Component, ACTIONS(PauseAll, ResumeAll))

private:
    int m_PauseBuildingUnit = 0;
    int m_PauseMonster = 0;
};
