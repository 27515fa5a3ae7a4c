#pragma once

#include <span>
#include <string_view>

#include "game/core/DateTime.h"

struct LoginBonusData;
struct LoginStampData;

/// The stamp card of the daily login bonus, with the wheel's draw and the payment of both prizes.
struct LoginBonusSave {
    static constexpr int k_StampCount = 10;

    /// The row of the next stamp.
    int stampIndex = 0;
    DateTime lastStampTime;

    /// No stamp was taken yet on the local day of `now`.
    bool CanTakeStamp(DateTime now) const;
    /// Null when the day's stamp was already taken.
    const LoginStampData* TakeStamp(DateTime now);
    void Reset() { *this = {}; }

    static const LoginBonusData& GetRandomLoginBonus();
    static int RandomChoiceIndex(std::span<const float> weights);
    static void GiveLoginBonusReward(const LoginBonusData& bonus);
    static void GiveLoginStampReward(const LoginStampData& stamp);
    /// Pays and saves the wallet. The premium-currency counter on screen is left to the caller.
    static void GiveReward(std::string_view type, int amount);
};
