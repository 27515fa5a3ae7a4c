/*
 * Changes the canvas's order, and remembers the order it had before the first change for
 * ResetSorting.
 */
#include "game/ui/sorting/CanvasSorting.h"

DEFINE_COMPONENT(CanvasSorting)

void CanvasSorting::SetOrder(int order) {
    const Ref<Canvas> canvas = Get<Canvas>();
    // Taken only once, or a second change in a row would record the lifted order as the default.
    if (!m_DefaultSortingOrder) m_DefaultSortingOrder = canvas->order;
    canvas->SetOrder(order);
}

void CanvasSorting::ResetSorting() {
    if (m_DefaultSortingOrder) SetOrder(*m_DefaultSortingOrder);
}
