#pragma once

#include "engine/scene/Component.h"

/// Plays a configured sound on the first burst of its object's particles, each time the object is shown.
class ParticleDelayPlayCommonSound : public Component {
public:
    std::string commonSoundKey;

    COMPONENT(ParticleDelayPlayCommonSound, Component, FIELDS(commonSoundKey))

protected:
    void OnEnabled() override { StartRoutine(PlayOnFirstBurstCoro()); }

private:
    Routine PlayOnFirstBurstCoro();
};
