/*
 * Moves the value towards its target at a steady rate, and turns the needle to it with some noise
 * on top.
 */
#include "game/ui/widgets/DialUI.h"

#include <glm/gtc/noise.hpp>

#include "engine/ui/Image.h"

DEFINE_COMPONENT(DialUI)

void DialUI::OnFrame() {
    m_Value = MoveTowards(m_Value, targetValue, speed * Time::Delta());
    // Kept out of m_Value, so that the noise does not build up from frame to frame.
    const float tremble = 0.5f * glm::perlin(Vec2(static_cast<float>(Time::Now()) * noiseScale, 0)) * noiseRate;
    needleImage->Object().SetLocalRotation(-Lerp(minAngle, maxAngle, m_Value + tremble));
}
