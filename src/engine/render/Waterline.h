#pragma once

#include "engine/render/SortingGroup.h"

/// A sorting group that shows nothing below a level, for figures that rise out of water or sink into it.
class Waterline : public SortingGroup {
public:
    /// The height of the surface, in the object's own coordinates.
    float level = 0;

    void Draw(DrawList& list) override;

    COMPONENT(Waterline, SortingGroup, FIELDS(level))
};
