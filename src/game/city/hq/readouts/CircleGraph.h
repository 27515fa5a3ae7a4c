#pragma once

#include "engine/scene/Component.h"

class Image;
class Sphere;

/// A dial whose ring fills as the globe tilts, full at half a turn and empty at none; or, read from the turn, filling
/// as the globe goes round. With noise it flickers about that reading instead.
class CircleGraph : public Component {
public:
    bool useX = false;
    /// Only the globe that is read needs setting.
    Ref<Sphere> earthX;
    Ref<Sphere> earthY;
    bool useNoise = false;
    float noiseScale = 1;
    Ref<Image> fillImage;

    COMPONENT(CircleGraph, Component, FIELDS(useX, useNoise, noiseScale, fillImage), OPTIONAL(earthX, earthY))

protected:
    void OnLateFrame() override;
};
