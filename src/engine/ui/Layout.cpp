/*
 * Stores spacing and padding and asks for a new layout when they change, with helpers for
 * subclasses that place the children.
 */
#include "engine/ui/Layout.h"

DEFINE_COMPONENT(Layout)

void Layout::SetGap(float newGap) {
    gap = Vec2(newGap);
    Invalidate();
}

void Layout::SetPadding(const Insets& newPadding) {
    padding = newPadding;
    Invalidate();
}

int Layout::ItemCount() const {
    int count = 0;
    ForEachItem([&](const Widget&) { ++count; });
    return count;
}

float Layout::LeadingShare(Align alignment) {
    switch (alignment) {
        case Align::Left:
        case Align::Top: return 0;
        case Align::Right:
        case Align::Bottom: return 1;
        // Center, Middle, Stretch and Spread all split the room evenly.
        default: return 0.5f;
    }
}
