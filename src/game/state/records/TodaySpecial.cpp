/*
 * Keeps one card on offer per local day and counts its purchases. Refresh replaces an expired
 * offer through Reset, which draws a new card and clears the count. canPurchase looks only at the
 * count, so refresh first.
 */
#include "game/state/records/TodaySpecial.h"

#include "engine/os/Random.h"
#include "game/core/MetaData.h"
#include "game/state/Amounts.h"
#include "game/tables/GameData.h"

namespace {

double PurchaseMax() {
    return GameData::Constant(MetaData::k_ConstantID_ShopTodaySpecialRodadPurchaseMax);
}

}  // namespace

int64_t TodaySpecial::cost() const {
    const auto card = GameData::Instance().kaijuCards.GetOrDefault(cardId);
    // Anything but a four-star card, even an id missing from the table, takes the other price.
    const bool hasFourStars = card && card->grade()->star == 4;
    return TruncateAmount(GameData::Constant(hasFourStars ? MetaData::k_ConstantID_ShopTodaySpecialCostFor4Star
                                                          : MetaData::k_ConstantID_ShopTodaySpecialCostFor5Star));
}

bool TodaySpecial::canPurchase() const {
    return purchasedCount < PurchaseMax();
}

int TodaySpecial::remainCount() const {
    return static_cast<int>(PurchaseMax() - purchasedCount);
}

void TodaySpecial::Reset() {
    cardId = SelectCardId();
    expireTime = DateTime::Today().AddDays(1);
    purchasedCount = 0;
}

void TodaySpecial::Refresh(DateTime utcNow) {
    // expireTime is a local midnight, so the UTC argument is converted before comparing.
    if (expireTime < utcNow.ToLocalTime()) Reset();
}

std::string TodaySpecial::SelectCardId() {
    std::vector<std::string> candidates;
    for (const auto& [id, card] : GameData::Instance().kaijuCards) {
        if (card->todayCard) candidates.push_back(id);
    }
    return candidates.empty() ? std::string() : Random::Game().Pick(candidates);
}
