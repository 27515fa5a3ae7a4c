#pragma once

#include "engine/render/effects/AnalogTvEffect.h"

/// The old picture tube, with scan lines that roll.
class AnalogTVDerived : public AnalogTvEffect {
public:
    float ScanlinesOffsetSpeed = 10;

    COMPONENT(AnalogTVDerived, AnalogTvEffect, FIELDS(ScanlinesOffsetSpeed))

protected:
    void OnFrame() override;
};
