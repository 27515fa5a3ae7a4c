/*
 * Copies the globe's reading into the ring, which keeps its last fill without one.
 */
#include "game/city/hq/readouts/CircleGraph.h"

#include "engine/ui/Image.h"

DEFINE_COMPONENT(CircleGraph)

void CircleGraph::OnLateFrame() {
    if (const std::optional<float> reading = Reading(false)) fillImage->fill = *reading;
}
