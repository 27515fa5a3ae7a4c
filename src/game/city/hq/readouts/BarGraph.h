#pragma once

#include "game/city/hq/readouts/GlobeGraph.h"

/// A bar on its object's slider that follows the globe: full when the tilt is 0, empty at half a turn; or, read from
/// the turn, filling as the globe goes round.
class BarGraph : public GlobeGraph {
public:
    float min = 0;
    float max = 1;

    COMPONENT(BarGraph, GlobeGraph, FIELDS(min, max))

protected:
    void OnLateFrame() override;
};
