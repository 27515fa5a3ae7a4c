#pragma once

#include "game/core/DateTime.h"

/// The daily count and the cool-down of the free supply card pack.
struct FreeShopSave {
    /// What started the cool-down.
    enum class eExpireType { kNone, kAdsSubtrack, kPurchased };

    int purchasedCount = 0;
    /// The end of the cool-down, in UTC.
    DateTime expiretime;
    /// The local midnight after the last free pack.
    DateTime resetPurchasedtime;
    eExpireType expireType = eExpireType::kNone;

    int remainCount() const;
    bool canSubtrackTime(DateTime utcNow) const { return expiretime <= utcNow; }
    /// Does not refresh first.
    bool canPurchase(DateTime utcNow) const;
    DateTime GetLocalTodayResetTime() const { return resetPurchasedtime; }
    TimeSpan GetTodayResetRemainTime(DateTime utcNow) const;
    eExpireType GetExpireType() const { return expireType; }
    int GetCurrentPurchaseCnt() const { return purchasedCount; }
    /// These two refresh first.
    eExpireType GetExpireType(DateTime utcNow);
    int GetCurrentPurchaseCnt(DateTime utcNow);

    /// Starts a new day, or ends the cool-down, when it is due.
    void Refresh(DateTime utcNow);
    void Reset();
    void SetLastPurchaseTime(DateTime utcNow);
    /// An advertisement has shortened the wait.
    void SetLastSubtrackTime(DateTime utcNow);
};
