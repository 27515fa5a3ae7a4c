#pragma once

#include "engine/scene/Component.h"

class Sphere;
class Text;

/// Prints where the globe is turned to: its tilt from the equator and its turn, as two signed angles.
class EarthPositionMonitor : public Component {
public:
    static constexpr std::string_view k_Format = "{0:N5}  {1:N5}";

    /// Unset, the read-out shows nothing: it is not connected to a globe.
    Ref<Sphere> xTransform;
    Ref<Sphere> yTransform;
    Ref<Text> text;

    /// The read-out for a tilt and a turn, each in 0..360.
    static std::string Reading(float tilt, float turn);

    COMPONENT(EarthPositionMonitor, Component, FIELDS(text), OPTIONAL(xTransform, yTransform))

protected:
    void OnFrame() override;
};
