#pragma once

#include "engine/scene/Component.h"

/// Pulls the particles of every emitter that names it, from any distance, until they arrive. It also works while
/// hidden.
class ParticleAttractor : public Component {
public:
    /// Seconds for which a particle first flies freely.
    float delay = 0.35f;
    /// Up to this many seconds more, so that a burst arrives as a stream.
    float stagger = 0.25f;
    /// Seconds from being seized to arriving.
    float flight = 0.5f;

    COMPONENT(ParticleAttractor, Component, FIELDS(delay, stagger, flight))
};

/// A stretch of its object's x axis that stops particles from either side. It also works while hidden.
class ParticlePlane : public Component {
public:
    /// How far it extends to either side.
    float reach = 60;

    COMPONENT(ParticlePlane, Component, FIELDS(reach))
};
