/*
 * Compares strictly and takes the limit from the game's tables: with a constant of 30, stage 29
 * still counts and stage 30 does not.
 */
#include "game/stage_events/Beginner.h"

#include "game/state/SaveData.h"
#include "game/state/StatisticsManager.h"
#include "game/tables/GameData.h"

bool IsBeginnerBeforeStage(std::string_view stageConstantID) {
    return StatisticsManager::Instance().GetStatistics(MetaData::k_Statistics_TimeTravel) == 0 &&
           Save().currentCityID() == MetaData::k_CityID_Tokyo &&
           Save().stage() < GameData::ConstantInt(stageConstantID);
}
