#pragma once

#include <string>
#include <vector>

#include "game/core/DateTime.h"
#include "game/core/NumberSet.h"
#include "game/tables/Table.h"

/// The monsters' HP and the reward of one level of a dungeon.
struct DungeonLevelData {
    std::vector<NumberSet> monsterHpList;
    std::string rewardType;
    int rewardValue = 0;
    std::string costumeID;
    int costumeLevel = 0;
};

/// A movie dungeon: three monsters in a row, fought with buildings of fixed strength.
struct DungeonData {
    std::string dungeonID;
    std::string nameTextID;
    std::string descriptionTextID;
    std::string closedTextID;
    std::vector<DayOfWeek> dayOfWeekList;
    int maxLevel = 0;
    std::string cityID;
    int minReachingStage = 0;
    /// Seconds for the whole run.
    float limitTime = 0;
    NumberSet dpsMain;
    NumberSet dpsBase;
    float dpsGrade2Multiply = 0;
    float dpsGrade3Multiply = 0;
    int maxMana = 0;
    int manaReward = 0;
    std::vector<std::string> monsterIDList;
    std::vector<float> monsterScaleList;
    Table<DungeonLevelData, int> levelData;
};
