/*
 * Sets the drawable's order once, so later movement does not change it.
 */
#include "game/ui/sorting/SortingOrderOnce.h"

#include "engine/render/Drawable.h"

DEFINE_COMPONENT(SortingOrderOnce)

void SortingOrderOnce::OnCreated() {
    Get<Drawable>()->order = BaseOrder();
}
