#pragma once

#include "engine/scene/Component.h"

class Particles;

/// Widens an emitter and its rate together, until it is hidden.
class ParticleResizer : public Component {
public:
    Ref<Particles> particle;
    float shapeRadiusMultiplier = 1;
    float emissionRateOverTimeMultiplier = 1;

    /// In place of any earlier value, not on top of it.
    void ApplyAllMultipliers(float value);

    COMPONENT(ParticleResizer, Component, FIELDS(particle, shapeRadiusMultiplier, emissionRateOverTimeMultiplier),
              ACTIONS(ApplyAllMultipliers))

protected:
    void OnDisabled() override { Restore(); }

private:
    void Restore();

    float shapeRediusOrigin = 0;
    float emissionRateOverTimeOrigin = 0;
    bool m_Applied = false;
};
