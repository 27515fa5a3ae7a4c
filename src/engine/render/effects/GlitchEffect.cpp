/*
 * Disturbs the picture through one screen pass that carries the settings of both patterns. With
 * random activation, OnFrame counts down bursts and pauses in unscaled time, and Draw adds nothing
 * during a pause.
 */
#include "engine/render/effects/GlitchEffect.h"

#include "engine/os/Random.h"
#include "engine/render/DrawList.h"

DEFINE_COMPONENT(GlitchEffect)

namespace {

/// Numbers the patterns, and stays small enough for the shader's noise.
float PatternNow(float speed) {
    // At speed 15, 2.5 seconds give step 37, and the pattern stands still until the next step.
    return static_cast<float>(std::fmod(std::floor(Time::UnscaledNow() * speed), 997));
}

}  // namespace

void GlitchEffect::StartBurst() {
    BeginSpell(true);
}

void GlitchEffect::BeginSpell(bool isBurst) {
    const Vec2 range = isBurst ? randomDuration : randomEvery;
    m_IsInBurst = isBurst;
    m_SecondsLeft = Random::Decoration().Range(range.x, range.y);
}

void GlitchEffect::OnFrame() {
    if (!randomActivation) return;
    m_SecondsLeft -= Time::UnscaledDelta();
    // The fields start as a burst with no time left, so the first counted frame begins a pause
    // unless StartBurst came before.
    if (m_SecondsLeft <= 0) BeginSpell(!m_IsInBurst);
}

void GlitchEffect::Draw(DrawList& list) {
    if (!IsDisturbing()) return;
    const GlitchInterference& lines = interferenceSettings;
    const GlitchTearing& bands = tearingSettings;
    // The shader's noise is never negative, so -1 turns a pattern off entirely, where 0 could
    // still match a noise of 0.
    const float density = mode != GlitchMode::Tearing ? lines.density : -1;
    const float intensity = mode != GlitchMode::Interferences ? bands.intensity : -1;
    list.AddScreenPass({ScreenPass::Effect::Glitch,
                        {glm::vec4(PatternNow(lines.speed), density, lines.maxDisplacement / 100, bands.allowFlipping),
                         glm::vec4(PatternNow(bands.speed), intensity, bands.maxDisplacement / 100,
                                   bands.colorBleeding ? bands.colorOffset / 100 : 0)}});
}
