/*
 * Turns the object's height into a draw order, and lists the sprites on and below it with their
 * present orders.
 */
#include "game/ui/sorting/HeightSorter.h"

#include "engine/render/SpriteRenderer.h"
#include "game/core/MetaData.h"

DEFINE_COMPONENT(HeightSorter)

int HeightSorter::BaseOrder() const {
    // The cast drops the fraction, so objects at nearly the same height can share an order.
    return static_cast<int>((Position().y + offsetY) * MetaData::k_SortingOrderInterval);
}

std::vector<HeightSorter::Layered> HeightSorter::RecordSprites(Search search) const {
    std::vector<Layered> sprites;
    // Must run before the first sorting, which overwrites these orders.
    for (const auto& renderer : Object().GetAllInChildren<SpriteRenderer>(search))
        sprites.push_back({renderer, renderer->order});
    return sprites;
}
