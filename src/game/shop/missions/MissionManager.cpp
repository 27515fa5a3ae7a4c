/*
 * Turns battle events into progress on the current city's missions, which are keyed by trigger
 * type. Init subscribes to the events, and each one ends in Trigger, which advances the matching
 * mission and announces the change. The other methods let the popup and HUD read the same saved
 * missions.
 */
#include "game/shop/missions/MissionManager.h"

#include "game/battle/monster/Monster.h"
#include "game/core/EventManager.h"
#include "game/state/SaveData.h"
#include "game/tables/records/RewardData.h"

DEFINE_COMPONENT(MissionManager)

void MissionManager::Init() {
    const auto count = [this](Event<>& event, const char* triggerType) {
        event.Add(this, [triggerType] { Trigger(triggerType); });
    };
    EventManager& events = Events();
    // Deaths need their own handler, since the trigger depends on which monster died.
    events.onMonsterDieStart.Add(this, &MissionManager::OnMonsterDie);
    count(events.onChangeBuildingLevel, Key::BuildingUpgrade);
    count(events.onBuildingRestore, Key::BuildingRestore);
    count(events.onCardUse, Key::CardUse);
    count(events.onTap, Key::Tap);
    count(events.onUFO, Key::UFO);
    count(events.onSurvivorRescue, Key::Survivor);
    count(events.onWeakPoint, Key::WeakPoint);
}

void MissionManager::OnMonsterDie() {
    const Monster& monster = Monster::Instance();
    // Torvanax counts towards neither kind of kill.
    if (!monster.isTorvanax()) Trigger(monster.isBoss() ? Key::KillBoss : Key::KillWave);
}

void MissionManager::Trigger(std::string_view triggerType) {
    const auto city = Save().currentCity();
    const auto mission = city->missions.GetOrDefault(triggerType);
    const MissionData* data = mission ? mission->data() : nullptr;
    // A cleared mission ignores further events, so its count stops and its fixed reward is not
    // worked out again.
    if (!data || mission->cleared()) return;

    ++mission->value;
    if (mission->cleared()) {
        // Fixed before either event is raised, so listeners already see the final reward.
        mission->rewardValue = Reward(*mission);
        Events().onMissionClear.Raise(mission->missionID);
    }
    Events().onMissionChange.Raise(std::string(triggerType));
}

std::vector<std::shared_ptr<MissionSave>> MissionManager::PlayedMissions() {
    std::vector<std::shared_ptr<MissionSave>> played;
    for (const auto& [triggerType, mission] : Save().currentCity()->missions) {
        if (mission->data()) played.push_back(mission);
    }
    return played;
}

bool MissionManager::IsPlayed(const MissionSave* mission) {
    const MissionData* data = mission ? mission->data() : nullptr;
    // Compares the object, not just the trigger type: a claimed mission fails even when a new one
    // has taken its key.
    return data && Save().currentCity()->missions.GetOrDefault(data->triggerType).get() == mission;
}

NumberSet MissionManager::Reward(const MissionSave& mission) {
    if (mission.cleared() && mission.rewardValue > NumberSet()) return mission.rewardValue;
    const MissionData& data = *mission.data();
    // A positive multiplier takes precedence over the fixed reward: dps 50 with dpsMultiply 3
    // gives 150.
    return data.dpsMultiply > 0 ? Save().currentCity()->dps * data.dpsMultiply : NumberSet(data.fixedReward);
}

float MissionManager::Progress(const MissionSave& mission) {
    return mission.cleared() ? 1 : static_cast<float>(mission.value) / static_cast<float>(mission.goal);
}
