#pragma once

#include "engine/particles/Particles.h"

/// A burst of icons that flies to a counter and reports, once, that the first of them has arrived.
class CoinAbsorb : public Component {
public:
    static constexpr int k_MaxIcons = 32767;

    /// With a `count` of 0 the template's own bursts stay.
    void Init(ParticlePlane* collisionPlane, ParticleAttractor* forceField, int64_t count, Callback callback);

    COMPONENT(CoinAbsorb, Component, NEEDS(Particles))

protected:
    void OnCreated() override;

private:
    void OnArrive();

    Ref<Particles> m_ParticleSystem;
    Callback m_Callback;
};
