/*
 * Ties a scene object to a Box2D body that exists while the component is enabled. Physics2D::Step
 * calls FollowObject before the world advances and MoveObject after it. Both record the position
 * in m_PlacedAt, so the next step can tell a move made by other code from the world's own.
 */
#include "engine/physics/Body2D.h"

#include <box2d/box2d.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"

DEFINE_COMPONENT(Body2D)

namespace {

b2BodyType ToBox2D(Body2D::BodyType type) {
    switch (type) {
        case Body2D::BodyType::Dynamic: return b2_dynamicBody;
        case Body2D::BodyType::Kinematic: return b2_kinematicBody;
        case Body2D::BodyType::Static: return b2_staticBody;
    }
    return b2_staticBody;
}

}  // namespace

Vec2 Body2D::Velocity() const {
    if (!m_Body) return m_Velocity;
    const b2Vec2 velocity = m_Body->GetLinearVelocity();
    return {velocity.x, velocity.y};
}

void Body2D::SetVelocity(Vec2 velocity) {
    m_Velocity = velocity;
    if (m_Body) m_Body->SetLinearVelocity({velocity.x, velocity.y});
}

void Body2D::OnEnabled() {
    b2BodyDef definition;
    definition.type = ToBox2D(bodyType);
    m_PlacedAt = Position();
    definition.position = {m_PlacedAt.x, m_PlacedAt.y};
    definition.linearVelocity = {m_Velocity.x, m_Velocity.y};
    definition.gravityScale = gravityScale;
    definition.fixedRotation = true;
    m_Body = Physics2D::World().CreateBody(&definition);
    Physics2D::Add(*this);
    // Colliders that stood still on their own, or were waiting, join at the next step.
    for (const Ref<BoxCollider2D>& collider : Object().GetAllInChildren<BoxCollider2D>(Search::All)) collider->Detach();
}

void Body2D::OnDisabled() {
    // Read while the body still exists, so that enabling the component again resumes with this
    // velocity.
    m_Velocity = Velocity();
    Physics2D::Remove(*this);
    // Destroying a Box2D body destroys its fixtures too, so colliders must let go of theirs first
    // or keep dangling pointers. Those still enabled attach elsewhere at the next step.
    for (const Ref<BoxCollider2D>& collider : Object().GetAllInChildren<BoxCollider2D>(Search::All)) collider->Detach();
    Physics2D::World().DestroyBody(std::exchange(m_Body, nullptr));
}

void Body2D::FollowObject() {
    const Vec2 position = Position();
    if (position == m_PlacedAt) return;
    m_PlacedAt = position;
    m_Body->SetTransform({position.x, position.y}, 0);
    m_Body->SetAwake(true);
}

void Body2D::MoveObject() {
    if (bodyType != BodyType::Dynamic) return;
    const b2Vec2 position = m_Body->GetPosition();
    m_PlacedAt = {position.x, position.y};
    SetPosition(m_PlacedAt);
}
