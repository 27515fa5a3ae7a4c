#pragma once

#include "engine/scene/Component.h"

class Slider;
class Sphere;

/// A bar on its object's slider that follows the globe: full when the tilt is 0, empty at half a turn; or, read from
/// the turn, filling as the globe goes round. With noise it flickers about that reading instead.
class BarGraph : public Component {
public:
    bool useX = false;
    /// Only the globe that is read needs setting.
    Ref<Sphere> earthX;
    Ref<Sphere> earthY;
    bool useNoise = false;
    float noiseScale = 1;
    float min = 0;
    float max = 1;

    COMPONENT(BarGraph, Component, FIELDS(useX, useNoise, noiseScale, min, max), OPTIONAL(earthX, earthY))

protected:
    void OnLateFrame() override;
};
