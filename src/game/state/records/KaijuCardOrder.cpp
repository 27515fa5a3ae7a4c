/*
 * Defines the sort orders of card lists. Each card comparer turns a card into a key and leaves the
 * rest to IsBefore, which sorts ascending; a negated key therefore puts the highest value first.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "game/core/MetaData.h"
#include "game/state/SaveData.h"
#include "game/tables/records/KaijuCardData.h"

namespace {

using CardPtr = std::shared_ptr<KaijuCardSave>;

/// Ascending by a key, with null cards first.
bool IsBefore(const CardPtr& a, const CardPtr& b, auto keyOf) {
    // Two null cards are equal: neither comes before the other, as sorting requires.
    if (!a || !b) return !a && b;
    return keyOf(*a) < keyOf(*b);
}

/// From 1 for the widest target; 0 for none.
int TargetRank(std::string_view target) {
    // The position sets the rank: All gives 1, AirUnit 4, and an unlisted target 0, which sorts
    // ahead of All.
    constexpr std::array<std::string_view, 5> k_Order = {
        MetaData::k_BuildingBuffTarget_All, MetaData::k_BuildingBuffTarget_WalkerUnit,
        MetaData::k_BuildingBuffTarget_ArmoredUnit, MetaData::k_BuildingBuffTarget_AirUnit,
        MetaData::k_BuildingBuffTarget_DefenseFacility};
    const auto* found = std::ranges::find(k_Order, target);
    return found == k_Order.end() ? 0 : static_cast<int>(found - k_Order.begin()) + 1;
}

}  // namespace

bool KaijuCardSave::GradeComparer::operator()(const CardPtr& a, const CardPtr& b) const {
    return IsBefore(a, b, [](const KaijuCardSave& card) { return -card.grade().star; });
}

bool KaijuCardSave::LevelComparer::operator()(const CardPtr& a, const CardPtr& b) const {
    return IsBefore(a, b, [](const KaijuCardSave& card) { return -card.level; });
}

bool KaijuCardSave::CostComparer::operator()(const CardPtr& a, const CardPtr& b) const {
    return IsBefore(a, b, [](const KaijuCardSave& card) { return card.data().cost; });
}

bool KaijuCardSave::TargetComparer::operator()(const CardPtr& a, const CardPtr& b) const {
    // The second target only breaks ties in the first.
    return IsBefore(a, b, [](const KaijuCardSave& card) {
        return std::pair(TargetRank(card.data().applyTarget), TargetRank(card.data().applyTarget2));
    });
}

bool KaijuCardSave::EnchantComparer::operator()(const CardPtr& a, const CardPtr& b) const {
    // False sorts before true, so an affordable level 5 card, (false, -5), precedes an
    // unaffordable level 9 card, (true, -9). The key depends on the powder balance, which must not
    // change during a sort.
    return IsBefore(a, b, [](const KaijuCardSave& card) { return std::pair(!card.canEnchant(), -card.level); });
}

bool OwnCardComparer::operator()(std::string_view a, std::string_view b) const {
    return Save().ContainsKaijuCard(a) && !Save().ContainsKaijuCard(b);
}
