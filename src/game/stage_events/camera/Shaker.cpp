/*
 * Offsets its object at random around a saved position on each frame of a shake, until the time is
 * up or StopShake is called.
 */
#include "game/stage_events/camera/Shaker.h"

#include "engine/os/Random.h"

DEFINE_COMPONENT(Shaker)

void Shaker::StartShake() {
    // A second start would save a shaken position as the original.
    if (m_Shaking) return;
    m_Shaking = true;
    m_OriginalPosition = Object().LocalPosition();
}

void Shaker::StopShake() {
    if (!m_Shaking) return;
    m_Shaking = false;
    m_ShakeTimer = 0;
    Object().SetLocalPosition(m_OriginalPosition);
}

void Shaker::OnFrame() {
    if (!m_Shaking) return;
    m_ShakeTimer += Time::Delta();
    if (m_ShakeTimer > time) return StopShake();
    Object().SetLocalPosition(m_OriginalPosition + Random::Decoration().InsideUnitCircle() * intensity);
}
