/*
 * Decides whether a product may still be bought, from the table's limits and the purchases counted
 * here. ShopSave picks the limit that applies, and CanPurchaseFromServer repeats a monthly check
 * against network time. Both AddPurchaseCount methods announce the product after counting.
 */
#include "game/state/records/ShopSave.h"

#include <algorithm>

#include "game/core/EventManager.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "services/Services.h"
#include "services/time/NetworkTime.h"

namespace {

RowPtr<ShopData> Product(std::string_view productId) {
    return GameData::Instance().shopProducts.GetOrDefault(productId);
}

}  // namespace

int LimitedPackage::RemainCount(std::string_view productId) const {
    const auto product = Product(productId);
    // Stays at 0 if the table's limit drops below what was bought. A product without a lifetime
    // limit also gives 0, so ask ShopSave::CanPurchase about those.
    return product ? std::max(product->purchaseMax - purchasedCountsForProducts.GetOrDefault(productId), 0) : 0;
}

void LimitedPackage::AddPurchaseCount(std::string_view productId) {
    ++purchasedCountsForProducts[productId];
    Events().onChangePackageCount.Raise(std::string(productId));
}

int MonthlyLimitedPackage::RemainCount(std::string_view productId) const {
    return RemainCountInMonth(productId, DateTime::Now().month());
}

int MonthlyLimitedPackage::RemainCountInMonth(std::string_view productId, int month) const {
    const auto product = Product(productId);
    if (!product) return 0;
    const MonthlyLimitedPackageInfo bought = purchasedInfoForProducts.GetOrDefault(productId);
    return std::max(product->monthlyPurchaseMax - (bought.month == month ? bought.count : 0), 0);
}

void MonthlyLimitedPackage::AddPurchaseCount(std::string_view productId) {
    const int month = DateTime::Now().month();
    MonthlyLimitedPackageInfo& bought = purchasedInfoForProducts[productId];
    // The old month is read before the assignment: 2 bought in month 5 become 3 in month 5, but 1
    // in month 6.
    bought = {.count = bought.month == month ? bought.count + 1 : 1, .month = month};
    Events().onChangePackageCount.Raise(std::string(productId));
}

bool ShopSave::CanPurchase(std::string_view productId) const {
    const auto product = Product(productId);
    if (!product) return false;
    // A lifetime limit takes precedence and the monthly one is then ignored. With neither above
    // zero, sales are unlimited.
    if (product->purchaseMax > 0) return limited.CanPurchase(productId);
    return product->monthlyPurchaseMax <= 0 || monthlyLimited.CanPurchase(productId);
}

void ShopSave::CanPurchaseFromServer(std::string_view productId, std::function<void(bool)> answer) const {
    if (!CanPurchase(productId)) return answer(false);
    const auto product = Product(productId);
    if (product->purchaseMax > 0 || product->monthlyPurchaseMax <= 0) return answer(true);

    Services::Instance().networkTime->Fetch(
        [product, answer = std::move(answer)](std::optional<NetworkTime::Time> time) {
            // Without network time the purchase is refused.
            if (!time) return answer(false);
            const int month = DateTime::FromSystemTime(*time).ToLocalTime().month();
            // Reads the save afresh instead of capturing `this`, since the answer may come after
            // this record has been replaced.
            answer(Save().shop().monthlyLimited.RemainCountInMonth(product->productID, month) > 0);
        });
}
