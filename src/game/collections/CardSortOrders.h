#pragma once

#include <array>
#include <functional>
#include <memory>

#include "game/state/records/KaijuCardSave.h"

/// One way that a card list can be sorted, with the name that its button shows.
struct CardSortOrder {
    std::function<bool(const std::shared_ptr<KaijuCardSave>&, const std::shared_ptr<KaijuCardSave>&)> comparer;
    const char* nameTextID;
};

/// The orders that a deck popup's sort button steps through, in turn.
const std::array<CardSortOrder, 5>& SortOrders();
