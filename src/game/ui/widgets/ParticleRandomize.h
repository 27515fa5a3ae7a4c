#pragma once

#include "engine/particles/Spread.h"
#include "engine/scene/Component.h"

/// Makes the emitters on and below its object bigger, faster and longer-lived by one random factor.
class ParticleRandomize : public Component {
public:
    /// In markup: "0.8..1.2".
    Spread multiplierMinMax = 1;

    COMPONENT(ParticleRandomize, Component, FIELDS(multiplierMinMax))

protected:
    void OnCreated() override;
};
