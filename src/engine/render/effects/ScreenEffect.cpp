/*
 * Puts effects at the lowest order of the Ui layer by default.
 */
#include "engine/render/effects/ScreenEffect.h"

#include <limits>

DEFINE_COMPONENT(ScreenEffect)

ScreenEffect::ScreenEffect() {
    layer = SortingLayer::Ui();
    order = std::numeric_limits<int>::min();
    sortAlone = true;
}
