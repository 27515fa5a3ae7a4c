#pragma once

#include <string>
#include <vector>

#include "game/core/DateTime.h"
#include "game/core/OrderedMap.h"

/// A product of the shop.
struct ShopData {
    std::string productID;
    std::string category;
    int displayOrder = 0;
    std::string nameTextID;
    std::string descriptionTextID;
    std::string pidAos;
    std::string pidIos;
    std::string costType;
    float costValue = 0;
    std::string rewardType;
    std::string cardPackID;
    int rodadReward = 0;
    int rodadBonusReward = 0;
    int autoClickReward = 0;
    std::string cardRewardID;
    int powderReward = 0;
    std::string heroID;
    int purchaseMax = 0;
    /// Counts only without a lifetime limit.
    int monthlyPurchaseMax = 0;
    std::string dateLimitStart;
    std::string dateLimitEnd;
    bool isValid = false;

    /// The first and the last day of sale. Both throw when their cell is not "yyyyMMdd".
    DateTime limitStartDateTime() const;
    DateTime limitEndDateTime() const;
};

/// A card pack: how many times it draws from which lottery.
struct CardPackData {
    std::string cardPackID;
    std::string nameTextID;
    std::string descriptionTextID;
    OrderedMap<std::string, int> rewardMap;
};

/// A weighted lottery. An outcome is a card grade, a card or a coin reward.
struct CardPackRewardData {
    std::string shopRewardID;
    std::string nameTextID;
    float totalChance = 0;
    bool useProbabilityTable = false;
    std::vector<float> chances;
    std::vector<std::string> rewardTypes;
};

/// A level of the daily auto-click.
struct AutoClickData {
    int level = 0;
    /// 0 or less marks the highest level.
    int expToLevelUp = 0;
    float durationSec = 0;
};
