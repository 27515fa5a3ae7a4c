#pragma once

#include "engine/render/effects/GlitchEffect.h"

/// One look of the screen glitch.
struct GlitchSetting {
    bool randomActivation = false;
    Vec2 randomEvery{1, 2};
    Vec2 randomDuration{1, 2};
    GlitchMode mode = GlitchMode::Interferences;
    GlitchTearing tearingSettings;
    GlitchInterference interferenceSettings;

    RECORD(GlitchSetting,
           FIELDS(randomActivation, randomEvery, randomDuration, mode, tearingSettings, interferenceSettings))
};

/// Switches the glitch effect of its object on and off.
class GlitchController : public Component {
public:
    /// Lasts until it is stopped when `time` is 0.
    void StartGlitch(const GlitchSetting& setting, float time);
    void StopGlitch();
    void SetGlitchSetting(const GlitchSetting& preset);

    COMPONENT(GlitchController, Component, NEEDS(GlitchEffect))
};
