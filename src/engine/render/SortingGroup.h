#pragma once

#include "engine/render/DrawGroup.h"
#include "engine/render/Look.h"

/// Sorts everything on and below its object as one figure, and tints or flashes it whole. Inside the group the parts
/// keep their own layers and orders.
class SortingGroup : public DrawGroup {
public:
    Color color{1, 1, 1, 1};
    Look look;

    void Draw(DrawList& list) override;

    COMPONENT(SortingGroup, DrawGroup, FIELDS(color, look))
};
