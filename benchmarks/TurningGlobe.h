#pragma once

#include <memory>
#include <vector>

#include "tools/playtest/Playthrough.h"

class Sphere;
class Widget;

/// The headquarters' globe with its instruments and a pin on every city that it will show, played headless on the
/// fake clock in frames of 1/60 s. Each frame the globe turns by a step, and every pin moves with its place and hides
/// on the far side, as the world map does.
class TurningGlobe {
public:
    /// The view has this size in pixels.
    explicit TurningGlobe(int width = 720, int height = 1280);

    /// Turns the globe, places the pins, and plays one frame.
    void Step();

    int pinCount() const { return static_cast<int>(m_Pins.size()); }
    Playthrough& play() { return *m_Play; }

private:
    struct Pin {
        float latitude, longitude;
        Widget* widget;
    };

    void PlacePins();

    std::unique_ptr<Playthrough> m_Play;
    std::vector<Sphere*> m_Spheres;
    std::vector<Pin> m_Pins;
};
