#pragma once

#include "engine/scene/Component.h"

class Animator;
class Body2D;
class BoxCollider2D;
struct Gesture;

/// The runner of the credits: a touch makes it jump while it stands on ground. It falls harder than it rises, and
/// letting go early cuts the jump short. Only a trigger tells it that it stands: solid ground alone does not.
class Player : public Component {
public:
    /// World units a second, straight up.
    float velocity = 1;
    float fallMultiplier = 2.5f;
    float lowJumpMultiplier = 2;

    bool isGrounded() const { return m_IsGrounded; }
    void Jump();
    void SetDead(bool value);

    COMPONENT(Player, Component, FIELDS(velocity, fallMultiplier, lowJumpMultiplier), ACTIONS(Jump))

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void OnTouchStart(const Gesture& gesture);
    void SetGrounded(bool value);

    Ref<Body2D> m_Body;
    Ref<Animator> m_Animator;
    bool m_IsGrounded = false;
};
