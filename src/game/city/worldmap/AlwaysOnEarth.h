#pragma once

#include "engine/scene/Component.h"

class Sphere;

/// A place on a globe, such as a city: where it lies wherever the globe has turned, and whether it faces the viewer.
class AlwaysOnEarth : public Component {
public:
    Ref<Sphere> targetTransform;
    float latitude = 0;
    float longitude = 0;
    /// From the centre, in radii.
    float distance = 1;

    /// In the globe's own coordinates, z towards the viewer.
    Vec3 LocalPoint() const;
    /// In the world, as the globe stands and is scaled.
    Vec2 WorldPoint() const;
    /// From -1 on the far side to 1 straight ahead.
    float facing() const;

    /// "35.69°N", "0.13°W" and the like, south and west negative.
    static float ParseDegrees(std::string_view text);

    COMPONENT(AlwaysOnEarth, Component, FIELDS(targetTransform, latitude, longitude, distance))
};
