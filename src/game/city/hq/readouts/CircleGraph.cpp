#include "game/city/hq/readouts/CircleGraph.h"

#include "engine/render/Sphere.h"
#include "engine/ui/Image.h"
#include "game/city/hq/readouts/GlobeReading.h"

DEFINE_COMPONENT(CircleGraph)

void CircleGraph::OnLateFrame() {
    const Ref<Sphere>& globe = useX ? earthX : earthY;
    if (!globe) return;
    float reading =
        useX ? (180 - std::abs(180 - GlobeReading::TiltOf(*globe))) / 180 : GlobeReading::TurnOf(*globe) / 360;
    if (useNoise) reading = GlobeReading::Noise(reading * noiseScale);
    fillImage->fill = reading;
}
