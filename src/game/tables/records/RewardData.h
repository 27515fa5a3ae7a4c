#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// A task that a city may offer.
struct MissionData {
    std::string missionID;
    std::string triggerType;
    int triggerValue = 0;
    int openTokyoStage = 0;
    std::string rewardType;
    /// Above 0 the reward is this times the city's DPS, else it is fixedReward.
    float dpsMultiply = 0;
    double fixedReward = 0;
    std::string descriptionTextID;
    /// Empty for every city.
    std::string cityID;
};

/// The five steps of an achievement.
struct AchievementData {
    std::string descriptionTextID;
    std::vector<int64_t> goals;
    std::vector<int> rewards;
};

/// What a player level gives the first time, and again after a time travel.
struct LevelRewardData {
    int level = 0;
    std::string firstRewardType;
    std::string firstRewardValue;
    std::string defaultRewardType;
    std::string defaultRewardValue;
    float supportingMoneyRate = 0;
};

/// A slot of the daily wheel.
struct LoginBonusData {
    std::string rewardType;
    int rewardValue = 0;
    float chance = 0;
    int order = 0;
};

/// A day of the stamp card.
struct LoginStampData {
    int day = 0;
    std::string rewardType;
    int rewardValue = 0;
    std::string nameTextID;
};

/// One of the things that a shot-down UFO may carry.
struct UfoRewardData {
    float ratio = 0;
    bool ads = false;
    int rewardValue = 0;
    int rewardSubValue = 0;
};

/// A mining area of the Moon colony.
struct AreaData {
    std::string nameTextID;
    int requiredLevel = 0;
    int requiredSettler = 0;
    int timeSec = 0;
    int rewardMin = 0;
    int rewardMax = 0;
};
