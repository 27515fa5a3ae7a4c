/*
 * Stretches a sprite between two points along curves of its age, measured from the moment of
 * firing, and disables itself once that age is over.
 */
#include "game/battle/units/Tracer.h"

DEFINE_COMPONENT(Tracer)

void Tracer::Fire(Vec2 from, Vec2 to) {
    m_From = from;
    m_To = to;
    m_FiredAt = Time::Now();
    Object().SetRotation(AngleOf(to - from));
    SetEnabled(true);
    Place();
}

void Tracer::Place() {
    const float life = static_cast<float>(Time::Now() - m_FiredAt) / seconds;
    if (life >= 1) return SetEnabled(false);

    const float front = head.Evaluate(life, 1);
    // Head at 0.75 and tail at 0.25 of a way of 4 give a length of 2. A tail ahead of the head
    // gives 0, not a mirrored sprite.
    const float length = glm::distance(m_From, m_To) * std::max(0.0f, front - tail.Evaluate(life, 0));
    SetPosition(Lerp(m_From, m_To, front));
    Object().SetLocalScale({length * k_PixelsPerUnit / sprite->pivot.x, thickness.Evaluate(life, 1)});
}
