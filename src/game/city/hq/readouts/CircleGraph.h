#pragma once

#include "game/city/hq/readouts/GlobeGraph.h"

class Image;

/// A dial whose ring fills as the globe tilts, full at half a turn and empty at none; or, read from the turn, filling
/// as the globe goes round.
class CircleGraph : public GlobeGraph {
public:
    Ref<Image> fillImage;

    COMPONENT(CircleGraph, GlobeGraph, FIELDS(fillImage))

protected:
    void OnLateFrame() override;
};
