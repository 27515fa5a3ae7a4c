#include "tools/playtest/bot/PackBuyer.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/city/hq/HQManager.h"
#include "game/core/MetaData.h"
#include "game/hud/MainCanvasManager.h"
#include "game/shop/items/ShopProductCardPack.h"
#include "game/shop/panels/ShopAdsConfirmPanel.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "tools/playtest/Finger.h"
#include "tools/playtest/bot/OnShow.h"
#include "tools/playtest/bot/Shopper.h"
#include "tools/playtest/bot/TimeTraveller.h"

namespace {

/// Before a pack that could not be reached is looked for again.
constexpr double k_RestSeconds = 60;
/// What the purse keeps, beside the next boosted trip's price, after the day's card is paid: a careful player does not
/// spend down to nothing for one card.
constexpr int64_t k_ReserveRodad = 100;

bool IsFreeAndReady(const ShopData& product) {
    const DateTime now = DateTime::UtcNow();
    return product.costType == MetaData::k_Time && Save().GetExpireTime(product.productID) <= now &&
           Save().shop().free.canPurchase(now);
}

/// The day's card, while the day lasts, some of it is left and the player lacks the card.
bool IsTodaysCardLacking() {
    const TodaySpecial& today = Save().shop().today;
    // A day that is over draws its card again as the shop opens, so what it offered is no guide.
    const bool isCurrent = !today.cardId.empty() && today.expireTime >= DateTime::Now() && today.canPurchase();
    const auto owned = isCurrent ? Save().GetKaijuCard(today.cardId) : nullptr;
    return isCurrent && !(owned && owned->own());
}

}  // namespace

std::optional<std::string> PackBuyer::FreePackReady() {
    for (const auto& [id, product] : GameData::Instance().shopProducts) {
        if (IsFreeAndReady(*product)) return id;
    }
    return std::nullopt;
}

std::optional<std::string> PackBuyer::TodaysCard() {
    if (!IsTodaysCardLacking()) return std::nullopt;
    const int64_t left = Save().rodad() - Save().shop().today.cost() - TimeTraveller::RodadKeptForTrip();
    if (left < k_ReserveRodad) return std::nullopt;
    for (const auto& [id, product] : GameData::Instance().shopProducts) {
        const bool isToday = product->rewardType == MetaData::k_Shop_RewardType_Today;
        if (isToday && product->costType == MetaData::k_Rodad) return id;
    }
    return std::nullopt;
}

std::optional<std::string> PackBuyer::Wanted() {
    if (std::optional<std::string> free = FreePackReady()) return free;
    // A card that the player lacks, for its price, is surer than a pack's draw: it comes before the savings for one.
    if (std::optional<std::string> today = TodaysCard()) return today;
    // Premium currency is saved up for the largest pack, whose rare cards come cheapest; smaller ones are passed by.
    // What the next boosted trip through time will cost stays in the purse.
    std::optional<std::string> largest;
    float largestCost = 0;
    for (const auto& [id, product] : GameData::Instance().shopProducts) {
        if (product->costType != MetaData::k_Rodad || product->cardPackID.empty() || product->costValue <= 0) continue;
        if (largest && product->costValue <= largestCost) continue;
        largest = id;
        largestCost = product->costValue;
    }
    const auto spare = static_cast<double>(Save().rodad() - TimeTraveller::RodadKeptForTrip());
    if (largest && spare >= largestCost) return largest;
    return std::nullopt;
}

bool PackBuyer::Rest(double now) {
    m_RestUntil = now + k_RestSeconds;
    return false;
}

bool PackBuyer::Move(double now) {
    const std::optional<std::string> wanted = now < m_RestUntil ? std::nullopt : Wanted();
    if (!wanted) return false;
    if (const Ref<ShopConfirmPanel> panel = FindOnShow<ShopConfirmPanel>()) {
        // The free pack's panel offers the pack itself once the wait is over, and an ad until then.
        const auto free = panel->Get<ShopAdsConfirmPanel>();
        const bool isWanted = panel->product() && panel->product()->productID == *wanted;
        // Another offer that the shop puts forward as it opens is declined with the back key.
        if (!isWanted) {
            Input::Back();
            return true;
        }
        const bool isOffered = !free || free->doFree();
        return (isOffered && m_Finger.TryTap(&panel->purchaseButton->Object())) || Rest(now);
    }
    HQManager& hq = HQManager::Instance();
    if (!hq.isShown()) return m_Finger.TryTap(&MainCanvasManager::Instance().hqButton->Object()) || Rest(now);
    for (const Ref<ShopProductCardPack>& pack : World::FindAll<ShopProductCardPack>()) {
        if (!pack->IsActiveInHierarchy() || !pack->product() || pack->product()->productID != *wanted) continue;
        return m_Finger.TryTap(&pack->button->Object()) || Shopper::ScrollTo(m_Finger, pack->Object()) || Rest(now);
    }
    return m_Finger.TryTap(&hq.shopToggle->Object()) || Rest(now);
}
