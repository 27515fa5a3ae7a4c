/*
 * Turns the chosen globe's tilt or turn into the fraction that derived graphs draw, optionally
 * passed through noise.
 */
#include "game/city/hq/readouts/GlobeGraph.h"

#include "engine/render/Sphere.h"
#include "game/city/hq/readouts/GlobeReading.h"

DEFINE_COMPONENT(GlobeGraph)

std::optional<float> GlobeGraph::Reading(bool fullWhenLevel) const {
    const Ref<Sphere>& globe = useX ? earthX : earthY;
    if (!globe) return std::nullopt;
    float reading = GlobeReading::TurnOf(*globe) / 360;
    if (useX) {
        // Leaning either way reads the same: tilts of 90 and 270 both give 0.5.
        const float level = std::abs(180 - GlobeReading::TiltOf(*globe)) / 180;
        reading = fullWhenLevel ? level : 1 - level;
    }
    return useNoise ? GlobeReading::Noise(reading * noiseScale) : reading;
}
