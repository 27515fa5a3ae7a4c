/*
 * Shifts each live target every frame by a share of its distance to a centre fixed at creation,
 * while a timed activation or `alwaysActive` holds.
 */
#include "game/stage_events/effects/Gravity.h"

#include "engine/os/Random.h"

DEFINE_COMPONENT(Gravity)

namespace {
/// Gets a target off the exact middle, where there is no direction to push it in.
constexpr float k_Nudge = 0.001f;
}  // namespace

void Gravity::Activate(double seconds) {
    m_Active = true;
    m_ExpireTime = DateTime::UtcNow().AddSeconds(seconds);
}

void Gravity::OnFrame() {
    if (m_Active && DateTime::UtcNow() > m_ExpireTime) m_Active = false;
    if (!m_Active && !alwaysActive) return;
    for (const auto& target : targets) {
        if (!target) continue;
        const Vec2 pull = PullAt(target->Position());
        target->SetPosition(target->Position() + (inverse ? -pull : pull));
    }
}

Vec2 Gravity::PullAt(Vec2 point) const {
    const float distance = glm::distance(point, m_Center);
    if (distance == 0) return Random::Decoration().InsideUnitCircle() * k_Nudge;
    // With radius 2, force 1 and a 0.02 s frame, a target 1 away covers 1% of its distance. The
    // clamp gives 0 beyond the rim and prevents overshooting the centre.
    return (m_Center - point) * Clamp01((radius - distance) / radius * force * Time::Delta());
}
