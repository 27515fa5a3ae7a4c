#pragma once

#include "engine/core/Math.h"

class Sphere;

/// What the globe's instruments read: its angles brought into 0..360, and a smooth flicker.
namespace GlobeReading {

/// Any angle in degrees, as the same direction from 0 up to but not including 360.
float Wrapped(float degrees);

/// The globe's tilt, the angle by which its north pole leans towards the viewer.
float TiltOf(const Sphere& globe);

/// The globe's turn about its poles.
float TurnOf(const Sphere& globe);

/// Two-dimensional Perlin noise sampled at (at, at), from 0 to 1.
float Noise(float at);

/// Rises from 0 to 1 as t goes from 0 to 1, and falls back to 0 by 2, again and again.
float PingPong(float t);

}  // namespace GlobeReading
