#include "game/city/hq/readouts/BarGraph.h"

#include "engine/render/Sphere.h"
#include "engine/ui/Slider.h"
#include "game/city/hq/readouts/GlobeReading.h"

DEFINE_COMPONENT(BarGraph)

void BarGraph::OnLateFrame() {
    const Ref<Sphere>& globe = useX ? earthX : earthY;
    const Ref<Slider> slider = Object().Get<Slider>();
    if (!globe || !slider) return;
    float reading = useX ? std::abs(180 - GlobeReading::TiltOf(*globe)) / 180 : GlobeReading::TurnOf(*globe) / 360;
    if (useNoise) reading = GlobeReading::Noise(reading * noiseScale);
    slider->SetValue(min + reading * (max - min));
}
