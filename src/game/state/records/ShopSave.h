#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/core/OrderedMap.h"
#include "game/state/records/FreeShopSave.h"
#include "game/state/records/TodaySpecial.h"

/// Purchases of the products that have a lifetime limit.
struct LimitedPackage {
    OrderedMap<std::string, int> purchasedCountsForProducts;

    int RemainCount(std::string_view productId) const;
    bool CanPurchase(std::string_view productId) const { return RemainCount(productId) > 0; }
    void AddPurchaseCount(std::string_view productId);
};

/// Purchases of the products that have a limit per calendar month.
struct MonthlyLimitedPackage {
    struct MonthlyLimitedPackageInfo {
        int count = 0;
        /// 1 to 12.
        int month = 0;
    };

    OrderedMap<std::string, MonthlyLimitedPackageInfo> purchasedInfoForProducts;

    /// In the device clock's month.
    int RemainCount(std::string_view productId) const;
    int RemainCountInMonth(std::string_view productId, int month) const;
    bool CanPurchase(std::string_view productId) const { return RemainCount(productId) > 0; }
    void AddPurchaseCount(std::string_view productId);
};

/// The player's side of the shop: cool-downs, the day's offer and purchase limits.
struct ShopSave {
    FreeShopSave free;
    TodaySpecial today;
    LimitedPackage limited;
    MonthlyLimitedPackage monthlyLimited;

    bool CanPurchase(std::string_view productId) const;
    /// Confirms a monthly limit on network time, so that moving the device clock buys nothing. Others answer at once.
    void CanPurchaseFromServer(std::string_view productId, std::function<void(bool)> answer) const;
};
