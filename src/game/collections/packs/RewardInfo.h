#pragma once

#include <string>

#include "game/core/NumberSet.h"

/// One reward of an opened pack, with how things stood just before it was granted.
struct RewardInfo {
    /// A card, or "CoinSmallMultiply" / "CoinLargeMultiply".
    std::string rewardID;
    NumberSet coinOwn, coinReward;
    int kaijuCardExpOwn = 0;
    int kaijuCardLevelOwn = 1;

    bool isCoin() const { return coinReward > NumberSet(); }
};
