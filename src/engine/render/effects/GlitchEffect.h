#pragma once

#include "engine/render/effects/ScreenEffect.h"

enum class GlitchMode { Interferences, Tearing, Complete };

/// Thin lines that jitter sideways. Speeds are changes a second, and displacements hundredths of the screen's width.
struct GlitchInterference {
    float speed = 15;
    /// The share of the picture that is disturbed.
    float density = 0.4f;
    float maxDisplacement = 1.5f;

    RECORD(GlitchInterference, FIELDS(speed, density, maxDisplacement))
};

/// Broad bands that slip sideways, in the same units.
struct GlitchTearing {
    float speed = 10;
    /// The share of the bands that slip.
    float intensity = 0.25f;
    float maxDisplacement = 6;
    bool allowFlipping = false;
    bool colorBleeding = true;
    float colorOffset = 0.8f;

    RECORD(GlitchTearing, FIELDS(speed, intensity, maxDisplacement, allowFlipping, colorBleeding, colorOffset))
};

/// A failing digital signal: all the time, or in bursts at random.
class GlitchEffect : public ScreenEffect {
public:
    bool randomActivation = false;
    /// The shortest and the longest time between two bursts, and of one burst, in seconds.
    Vec2 randomEvery{1, 2};
    Vec2 randomDuration{1, 2};
    GlitchMode mode = GlitchMode::Complete;
    GlitchTearing tearingSettings;
    GlitchInterference interferenceSettings;

    bool IsDisturbing() const { return !randomActivation || m_IsInBurst; }
    /// Starts a burst without waiting for the next.
    void StartBurst();

    void Draw(DrawList& list) override;

    COMPONENT(GlitchEffect, ScreenEffect,
              FIELDS(randomActivation, randomEvery, randomDuration, mode, tearingSettings, interferenceSettings))

protected:
    void OnFrame() override;

private:
    void BeginSpell(bool isBurst);

    bool m_IsInBurst = true;
    float m_SecondsLeft = 0;
};
