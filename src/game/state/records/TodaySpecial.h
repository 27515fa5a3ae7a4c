#pragma once

#include <cstdint>
#include <string>

#include "game/core/DateTime.h"

/// The card that the shop offers until local midnight.
struct TodaySpecial {
    /// Empty when no card can be offered.
    std::string cardId;
    DateTime expireTime;
    int purchasedCount = 0;

    /// In premium currency.
    int64_t cost() const;
    bool canPurchase() const;
    int remainCount() const;

    void Reset();
    void Refresh(DateTime utcNow);
    static std::string SelectCardId();
};
