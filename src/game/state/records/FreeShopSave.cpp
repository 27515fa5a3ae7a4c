/*
 * Runs two separate clocks for the free pack: a cool-down that ends at a UTC time, and a daily
 * count that starts over after a local midnight. The setters start a cool-down, and Refresh clears
 * what has run out. canPurchase and remainCount read the stored fields as they are, so yesterday's
 * count still blocks a purchase until Refresh has run.
 */
#include "game/state/records/FreeShopSave.h"

#include "game/core/MetaData.h"
#include "game/tables/GameData.h"

namespace {

double DayPurchaseMax() {
    return GameData::Constant(MetaData::k_ConstantID_FreeCardPackDayPurchaseMax);
}

}  // namespace

int FreeShopSave::remainCount() const {
    return static_cast<int>(DayPurchaseMax() - purchasedCount);
}

bool FreeShopSave::canPurchase(DateTime utcNow) const {
    return purchasedCount < DayPurchaseMax() && canSubtrackTime(utcNow);
}

TimeSpan FreeShopSave::GetTodayResetRemainTime(DateTime utcNow) const {
    return resetPurchasedtime - utcNow.ToLocalTime();
}

FreeShopSave::eExpireType FreeShopSave::GetExpireType(DateTime utcNow) {
    Refresh(utcNow);
    return expireType;
}

int FreeShopSave::GetCurrentPurchaseCnt(DateTime utcNow) {
    Refresh(utcNow);
    return purchasedCount;
}

void FreeShopSave::Refresh(DateTime utcNow) {
    if (utcNow.ToLocalTime() > resetPurchasedtime) Reset();
    if (expiretime < utcNow) expireType = eExpireType::kNone;
}

void FreeShopSave::Reset() {
    expireType = eExpireType::kNone;
    purchasedCount = 0;
    expiretime = {};
}

void FreeShopSave::SetLastPurchaseTime(DateTime utcNow) {
    const DateTime local = utcNow.ToLocalTime();
    // Past the reset time this purchase is the new day's first, even without a Refresh: a count of
    // 3 becomes 1, but 4 before it.
    purchasedCount = local > resetPurchasedtime ? 1 : purchasedCount + 1;
    expiretime = utcNow.AddSeconds(GameData::Constant(MetaData::k_ConstantID_FreeCardPackDayPurchaseDelay));
    resetPurchasedtime = local.date().AddDays(1);
    expireType = eExpireType::kPurchased;
}

void FreeShopSave::SetLastSubtrackTime(DateTime utcNow) {
    expiretime = utcNow.AddSeconds(GameData::Constant(MetaData::k_ConstantID_FreeCardPackDaySubtractDelay));
    expireType = eExpireType::kAdsSubtrack;
}
