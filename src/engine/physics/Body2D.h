#pragma once

#include "engine/scene/Component.h"

class b2Body;

/// Gives an object a body in the physics world. A dynamic body falls with gravity and is moved by the world; a
/// kinematic or static one follows its object. Bodies do not turn. The colliders on it and below it are its shape.
class Body2D : public Component {
public:
    enum class BodyType { Dynamic, Kinematic, Static };

    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1;

    /// In world units a second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);

    COMPONENT(Body2D, Component, FIELDS(bodyType, gravityScale))

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Physics2D;
    friend class BoxCollider2D;

    /// Moves the body to its object when something else than the world moved that.
    void FollowObject();
    /// Moves the object to where the world put a dynamic body.
    void MoveObject();

    b2Body* m_Body = nullptr;
    Vec2 m_Velocity{0};
    Vec2 m_PlacedAt{0};
};
