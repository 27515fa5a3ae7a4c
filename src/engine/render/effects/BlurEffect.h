#pragma once

#include "engine/render/effects/ScreenEffect.h"

/// A Gaussian blur of the picture behind it.
class BlurEffect : public ScreenEffect {
public:
    /// From 0 (sharp) to 1, for fading the blur in and out.
    float amount = 1;
    /// At the full amount, in canvas units.
    float radius = 14;

    void Draw(DrawList& list) override;

    COMPONENT(BlurEffect, ScreenEffect, FIELDS(amount, radius))
};
