#pragma once

#include <optional>

#include "engine/scene/Component.h"

class Sphere;

/// What a bar or a dial shows of the globe: how far it is tilted, how far it has turned, or a noise that flickers
/// about either.
class GlobeGraph : public Component {
public:
    bool useX = false;
    /// Only the globe that is read needs setting.
    Ref<Sphere> earthX;
    Ref<Sphere> earthY;
    bool useNoise = false;
    float noiseScale = 1;

    COMPONENT(GlobeGraph, Component, FIELDS(useX, useNoise, noiseScale), OPTIONAL(earthX, earthY))

protected:
    /// From 0 to 1; none while the globe to read is unset. A level tilt reads 1 when `fullWhenLevel`, else 0, and
    /// half a turn of tilt the opposite.
    std::optional<float> Reading(bool fullWhenLevel) const;
};
