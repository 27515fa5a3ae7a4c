/*
 * Rewrites the orders of the recorded sprites in every frame, from one base order.
 */
#include "game/ui/sorting/SortingOrderChild.h"

#include "engine/render/SpriteRenderer.h"

DEFINE_COMPONENT(SortingOrderChild)

void SortingOrderChild::OnFrame() {
    const int base = BaseOrder();
    for (const Layered& sprite : m_SpriteRendererArray) {
        // The first sprite takes the base alone; with a base of 300, a later one recorded at 2
        // gets 302.
        sprite.renderer->order = base + (&sprite == m_SpriteRendererArray.data() ? 0 : sprite.order);
    }
}
