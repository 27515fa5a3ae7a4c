/*
 * Looks up the mission's table row on each call, caching nothing.
 */
#include "game/state/records/MissionSave.h"

#include "game/tables/GameData.h"

const MissionData* MissionSave::data() const {
    return GameData::Instance().missions.GetOrDefault(missionID).get();
}
