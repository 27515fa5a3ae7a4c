/*
 * Turns touches into jumps and shapes their arc. The trigger callbacks keep the grounded flag, the
 * touch handler reads it before it calls Jump, and OnFrame then bends the vertical velocity that
 * Jump has set.
 */
#include "game/stage_events/credit/Player.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/stage_events/credit/CreditManager.h"

DEFINE_COMPONENT(Player)

namespace {
constexpr const char* k_IsGrounded = "IsGrounded";
constexpr const char* k_IsDead = "IsDead";
}  // namespace

void Player::OnCreated() {
    m_Body = Get<Body2D>();
    m_Animator = Object().GetInChildren<Animator>();
    for (const Ref<BoxCollider2D>& collider : Object().GetAllInChildren<BoxCollider2D>(Search::All)) {
        collider->onTriggerEnter.Add(this, [this] { SetGrounded(true); });
        // Leaving one trigger while still inside another clears the flag; the stay callback sets
        // it again.
        collider->onTriggerStay.Add(this, [this] { SetGrounded(true); });
        collider->onTriggerExit.Add(this, [this] { SetGrounded(false); });
    }
    Input::On().onTouchStart.Add(this, &Player::OnTouchStart);
}

void Player::OnTouchStart(const Gesture&) {
    if (m_IsGrounded) Jump();
}

// Does not ask whether the runner is grounded: the touch handler does that before calling.
void Player::Jump() {
    if (!m_Body) return;
    m_Body->SetVelocity({0, velocity});
    CreditManager::Instance().PlayJumpSound();
}

void Player::OnFrame() {
    if (!m_Body) return;
    // Repeated each frame after the run has ended, so that the runner does not go on falling.
    if (CreditManager::Instance().isGameOver) return m_Body->SetVelocity({0, 0});
    Vec2 current = m_Body->Velocity();
    const float gravity = Physics2D::Gravity().y;
    if (current.y < 0) {
        // Only the part above 1 is added to the fall: a multiplier of 2.5 adds 1.5 times gravity.
        current.y += gravity * (fallMultiplier - 1) * Time::Delta();
    } else if (current.y > 0 && Input::TouchCount() == 0) {
        current.y += gravity * (lowJumpMultiplier - 1) * Time::Delta();
    }
    m_Body->SetVelocity(current);
}

void Player::SetGrounded(bool value) {
    m_IsGrounded = value;
    if (m_Animator) m_Animator->SetBool(k_IsGrounded, value);
}

void Player::SetDead(bool value) {
    if (m_Animator) m_Animator->SetBool(k_IsDead, value);
}
