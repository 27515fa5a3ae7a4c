/*
 * Moves a projectile from start to target along a curve or an arc, then triggers its arrival
 * animation and calls back. Init must come first: it resets the timer and state, and OnFrame does
 * the rest until the state is Die.
 */
#include "game/battle/units/Projectile.h"

#include "engine/animation/Animator.h"
#include "game/core/MetaData.h"

DEFINE_COMPONENT(Projectile)

void Projectile::OnCreated() {
    m_Animator = Get<Animator>();
}

void Projectile::Init(Vec2 startPosition, Vec2 targetPosition, Callback callback) {
    m_StartPosition = startPosition;
    m_TargetPosition = targetPosition;
    m_Callback = std::move(callback);
    m_Timer = 0;
    m_State = State::Move;
    SetPosition(startPosition);
    Object().SetRotation(AngleOf(useCurvePath ? initDirection : targetPosition - startPosition));
    m_Animator->SetTrigger(MetaData::k_Hash_Idle);
}

void Projectile::OnFrame() {
    // A pause freezes every animator below the building, but what is in the air flies on.
    m_Animator->speed = 1;
    if (m_State == State::Die) return;

    // With a time of 0.5 and an acceleration of 2, a timer of 0.25 gives 0.5 squared, so a quarter
    // of the way at half the time.
    const float progress = std::pow(m_Timer / time, acceleration);
    if (progress > 1) {
        // Set before the callback, so later frames return early and one Init leads to one call.
        m_State = State::Die;
        m_Animator->SetTrigger(MetaData::k_Hash_Active);
        m_Callback();
    } else if (useCurvePath) {
        FlyCurve(progress);
    } else {
        FlyArc(progress);
    }
    m_Timer += Time::Delta();
}

void Projectile::FlyCurve(float progress) {
    const Vec2 middle = m_StartPosition + initDirection;
    // A quadratic Bezier curve by repeated interpolation; the line between these two points is its
    // tangent, which gives the rotation.
    const Vec2 from = Lerp(m_StartPosition, middle, progress), to = Lerp(middle, m_TargetPosition, progress);
    SetPosition(Lerp(from, to, progress));
    Object().SetRotation(AngleOf(to - from));
}

void Projectile::FlyArc(float progress) {
    // Uses the raw timer, so acceleration does not shift the arc. The lift is zero at both ends
    // and peaks halfway: gravity 8 and time 0.5 give 8 * 0.25 * 0.25 = 0.5.
    const float lift = gravity * m_Timer * (time - m_Timer);
    SetPosition(Lerp(m_StartPosition, m_TargetPosition, progress) + Vec2(0, lift));
}
