/*
 * Gives the prop a tiny random push, then lets gravity pull its velocity down frame by frame.
 */
#include "game/battle/props/RandomFalling.h"

#include "engine/os/Random.h"

DEFINE_COMPONENT(RandomFalling)

namespace {
constexpr float k_Nudge = 0.01f;
}

void RandomFalling::StartToFall() {
    m_Falling = true;
    m_Velocity = {Random::Decoration().Range(-k_Nudge, k_Nudge), Random::Decoration().Range(0.0f, k_Nudge)};
}

void RandomFalling::OnFrame() {
    if (!m_Falling) return;
    m_Velocity.y -= gravity * Time::Delta();
    // The velocity is a point in the prop's own space, so its rotation and scale shape the fall.
    SetPosition(Object().WorldTransform().Point(m_Velocity));
}
