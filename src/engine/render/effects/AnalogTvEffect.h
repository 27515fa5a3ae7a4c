#pragma once

#include "engine/render/effects/ScreenEffect.h"

/// An old picture tube: scan lines, grain and a curved glass.
class AnalogTvEffect : public ScreenEffect {
public:
    /// Keeps the grain moving.
    bool automaticPhase = true;
    float phase = 0.5f;
    float noiseIntensity = 0.5f;
    float scanlinesIntensity = 2;
    int scanlinesCount = 768;
    float scanlinesOffset = 0;
    float distortion = 0.2f;
    float cubicDistortion = 0.6f;
    /// Below 1 enlarges the picture, which hides its curved edges.
    float scale = 0.8f;

    void Draw(DrawList& list) override;

    COMPONENT(AnalogTvEffect, ScreenEffect,
              FIELDS(automaticPhase, phase, noiseIntensity, scanlinesIntensity, scanlinesCount, scanlinesOffset,
                     distortion, cubicDistortion, scale))

protected:
    void OnFrame() override;
};
