// What the shop has sold, and what runs and waits because of it.
#include "game/battle/buffs/BuffAutoClick.h"
#include "game/shop/items/ShopProductPackage.h"
#include "game/tables/GameData.h"
#include "tools/playtest/values/LoadedSave.h"

namespace {
// Looks in the game's tables, not in the save, so an unknown id is reported as such before any
// count is asked for.
const ShopData& Product(const std::string& id) {
    const auto product = GameData::Instance().shopProducts.GetOrDefault(id);
    if (!product) throw Value::Unavailable("no product " + id);
    return *product;
}

const Value k_Left("shop.left.", [](const std::string& id) { return ShopProductPackage::GetRemainCount(Product(id)); });
// The difference turns negative once the time has passed, so it is held at zero: 90 seconds ahead
// gives 90, and 30 seconds ago gives 0. The id goes straight to the save without the check in
// Product.
const Value k_WaitSeconds("shop.waitSeconds.", [](const std::string& id) {
    return std::max(0.0, (LoadedSave().GetExpireTime(id) - DateTime::UtcNow()).totalSeconds());
});
const Value k_FreeToday("shop.freeToday", [] { return LoadedSave().shop().free.purchasedCount; });
const Value k_TodayBought("shop.todayBought", [] { return LoadedSave().shop().today.purchasedCount; });
// While the buff is off the answer is 0, whatever time remains on it.
const Value k_AutoClickSeconds("autoClick.seconds",
                               [] { return BuffAutoClick::enabled ? BuffAutoClick::remain().totalSeconds() : 0.0; });
const Value k_AutoClickPaid("autoClick.paid", [] { return BuffAutoClick::enabled && BuffAutoClick::paid; });
const Value k_AutoClickLevel("autoClick.level", [] { return LoadedSave().daily().autoClick().level(); });
}  // namespace
