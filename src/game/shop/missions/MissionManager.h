#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/PrefabSingleton.h"
#include "game/core/NumberSet.h"

struct MissionSave;

/// Counts the battle's events towards the current city's missions.
class MissionManager : public PrefabSingleton<MissionManager> {
public:
    /// The trigger types.
    struct Key {
        static constexpr const char* KillBoss = "KillBoss";
        static constexpr const char* KillWave = "KillWave";
        static constexpr const char* BuildingUpgrade = "BuildingUpgrade";
        static constexpr const char* BuildingRestore = "BuildingRestore";
        static constexpr const char* CardUse = "CardUse";
        static constexpr const char* Tap = "Tap";
        static constexpr const char* UFO = "UFO";
        static constexpr const char* Survivor = "Survivor";
        static constexpr const char* WeakPoint = "WeakPoint";
    };

    /// Starts counting; once for each battle scene.
    void Init();
    /// Counts one event, and fixes the reward when it reaches the goal. Saves nothing.
    static void Trigger(std::string_view triggerType);
    void OnMonsterDie();

    /// The current city's missions, without those whose row has left the table.
    static std::vector<std::shared_ptr<MissionSave>> PlayedMissions();
    /// False for none, for one that was claimed, and for one whose row has left the table.
    static bool IsPlayed(const MissionSave* mission);
    /// From 0 to 1.
    static float Progress(const MissionSave& mission);
    /// What the mission pays: fixed once it is done, and until then what it would pay if it were done now.
    static NumberSet Reward(const MissionSave& mission);

    COMPONENT(MissionManager, Component)
};
