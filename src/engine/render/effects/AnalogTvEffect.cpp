/*
 * Moves the phase on each frame and packs the settings into two vectors, in the order the shader
 * reads them.
 */
#include "engine/render/effects/AnalogTvEffect.h"

#include "engine/render/DrawList.h"

DEFINE_COMPONENT(AnalogTvEffect)

namespace {
constexpr float k_FirstPhase = 1;
constexpr float k_LastPhase = 10;
constexpr float k_PhasePerSecond = 0.25f;
}  // namespace

void AnalogTvEffect::OnFrame() {
    if (!automaticPhase) return;
    // Going from 1 to 10 takes 36 seconds.
    if (phase > k_LastPhase) phase = k_FirstPhase;
    phase += k_PhasePerSecond * Time::Delta();
}

void AnalogTvEffect::Draw(DrawList& list) {
    // Whole turns taken off the offset leave the shader's sine unchanged.
    list.AddScreenPass({ScreenPass::Effect::AnalogTv,
                        {glm::vec4(phase, scanlinesCount, std::fmod(scanlinesOffset, 2 * k_Pi), scanlinesIntensity),
                         glm::vec4(noiseIntensity, distortion, cubicDistortion, scale)}});
}
