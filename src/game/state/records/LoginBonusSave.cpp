/*
 * Hands out the daily stamp and draws the wheel's prize. TakeStamp only advances the card and
 * returns the row; the caller then pays it through GiveLoginStampReward. Both kinds of prize end
 * in GiveReward, which saves after paying.
 */
#include "game/state/records/LoginBonusSave.h"

#include <numeric>

#include "engine/os/Random.h"
#include "game/core/MetaData.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

bool LoginBonusSave::CanTakeStamp(DateTime now) const {
    // Compares local dates, not elapsed hours: a stamp at 23:59 allows another at 00:01, while a
    // clock set back a day allows none.
    return lastStampTime.ToLocalTime().date() < now.ToLocalTime().date();
}

const LoginStampData* LoginBonusSave::TakeStamp(DateTime now) {
    if (!CanTakeStamp(now)) return nullptr;
    const LoginStampData* stamp = GameData::Instance().loginStampList.at(static_cast<size_t>(stampIndex)).get();
    // Row 9 is followed by row 0.
    stampIndex = (stampIndex + 1) % k_StampCount;
    lastStampTime = now;
    return stamp;
}

const LoginBonusData& LoginBonusSave::GetRandomLoginBonus() {
    const auto& slots = GameData::Instance().loginBonusList;
    std::vector<float> weights;
    for (const auto& slot : slots) weights.push_back(slot->chance);
    return *slots.at(static_cast<size_t>(RandomChoiceIndex(weights)));
}

// Weights need not add up to 1. For 1, 3 and 6, a random value of 0.35 gives 3.5, which lies below
// 1 + 3, so index 1 wins.
int LoginBonusSave::RandomChoiceIndex(std::span<const float> weights) {
    const float drawn = Random::Game().Value() * std::accumulate(weights.begin(), weights.end(), 0.0f);
    float runningTotal = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        runningTotal += weights[i];
        if (drawn < runningTotal) return static_cast<int>(i);
    }
    // Reached when rounding or all-zero weights let no slot match. An empty list gives -1.
    return static_cast<int>(weights.size()) - 1;
}

void LoginBonusSave::GiveLoginBonusReward(const LoginBonusData& bonus) {
    GiveReward(bonus.rewardType, bonus.rewardValue);
}

void LoginBonusSave::GiveLoginStampReward(const LoginStampData& stamp) {
    GiveReward(stamp.rewardType, stamp.rewardValue);
}

void LoginBonusSave::GiveReward(std::string_view type, int amount) {
    constexpr std::string_view k_Reason = "login_bonus";
    if (type == MetaData::k_Rodad) {
        Save().IncreaseRodad(amount, 0, true, k_Reason);
    } else if (type == MetaData::k_Powder) {
        Save().IncreasePowder(amount);
    } else if (type == MetaData::k_Moonstone) {
        Save().IncreaseMoonstone(amount, k_Reason);
    } else {
        return;
    }
    Save().SaveCore();
}
