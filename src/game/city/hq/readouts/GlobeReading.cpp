#include "game/city/hq/readouts/GlobeReading.h"

#include <glm/gtc/noise.hpp>

#include "engine/render/Sphere.h"

namespace GlobeReading {

float Wrapped(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    // fmod keeps the sign, and a tiny negative angle would round up to 360 itself.
    return wrapped < 0 ? std::fmod(wrapped + 360.0f, 360.0f) : wrapped;
}

float TiltOf(const Sphere& globe) {
    return Wrapped(globe.lean);
}

float TurnOf(const Sphere& globe) {
    return Wrapped(globe.spin);
}

float Noise(float at) {
    // Perlin noise keeps within about -1 and 1.
    return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(at, at)));
}

float PingPong(float t) {
    const float phase = std::fmod(std::abs(t), 2.0f);
    return phase <= 1 ? phase : 2 - phase;
}

}  // namespace GlobeReading
