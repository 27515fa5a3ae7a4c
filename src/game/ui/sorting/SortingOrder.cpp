/*
 * Looks up the drawable once, then sets its order from the object's present height in every frame.
 */
#include "game/ui/sorting/SortingOrder.h"

#include "engine/render/Drawable.h"

DEFINE_COMPONENT(SortingOrder)

void SortingOrder::OnCreated() {
    m_Drawable = Get<Drawable>();
}

void SortingOrder::OnFrame() {
    m_Drawable->order = BaseOrder();
}
