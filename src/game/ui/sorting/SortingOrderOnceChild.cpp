/*
 * Records the sprites and their orders at creation, then sorts them by adding the base order.
 */
#include "game/ui/sorting/SortingOrderOnceChild.h"

#include "engine/render/SpriteRenderer.h"

DEFINE_COMPONENT(SortingOrderOnceChild)

void SortingOrderOnceChild::OnCreated() {
    m_SpriteRendererArray = RecordSprites(Search::All);
    SortingOrder();
}

void SortingOrderOnceChild::SortingOrder() {
    // Adds to the recorded order, not the current one, so repeated calls do not pile up.
    for (const Layered& sprite : m_SpriteRendererArray) sprite.renderer->order = BaseOrder() + sprite.order;
}
