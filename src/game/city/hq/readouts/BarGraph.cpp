/*
 * Maps the globe's reading linearly onto the slider: with min 20 and max 60, 0.25 sets 30.
 */
#include "game/city/hq/readouts/BarGraph.h"

#include "engine/ui/Slider.h"

DEFINE_COMPONENT(BarGraph)

void BarGraph::OnLateFrame() {
    const Ref<Slider> slider = Object().Get<Slider>();
    const std::optional<float> reading = Reading(true);
    if (slider && reading) slider->SetValue(min + *reading * (max - min));
}
