/*
 * Turns a collider into a Box2D fixture. Enabling it only registers it; Physics2D::Step calls
 * Attach on a collider without a fixture, then FollowObject. Body2D detaches the colliders below
 * it when it comes or goes, so that the next step attaches them to whichever body is then nearest.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include "engine/physics/Body2D.h"
#include "engine/physics/Physics2D.h"

DEFINE_COMPONENT(BoxCollider2D)

namespace {

constexpr int k_Categories = 16;

uint16_t Bit(int category) {
    if (category < 0 || category >= k_Categories) {
        throw std::invalid_argument(fmt::format("a collider's category runs from 0 to 15, not {}", category));
    }
    return static_cast<uint16_t>(1u << category);
}

uint16_t MaskOf(const std::vector<int>& meets) {
    if (meets.empty()) return 0xffff;
    uint16_t mask = 0;
    // Categories 0 and 3 give 1 | 8 = 9.
    for (const int category : meets) mask |= Bit(category);
    return mask;
}

/// The nearest running body on the object or above it.
Body2D* BodyAbove(SceneObject& object) {
    for (SceneObject* place = &object; place; place = place->Parent()) {
        const Ref<Body2D> body = place->Get<Body2D>();
        if (body && body->IsRunning()) return body.Get();
    }
    return nullptr;
}

}  // namespace

void BoxCollider2D::OnEnabled() {
    Physics2D::Add(*this);
}

void BoxCollider2D::OnDisabled() {
    Physics2D::Remove(*this);
    Detach();
}

void BoxCollider2D::Attach() {
    b2Body* body = nullptr;
    Vec2 center = offset;
    if (Body2D* owner = BodyAbove(Object())) {
        body = owner->m_Body;
        // The box is placed relative to the body, once, on attaching: a collider at (5, 2) under a
        // body at (4, 0) is centred on (1, 2) plus its offset.
        center += Position() - owner->Position();
    } else {
        b2BodyDef definition;
        definition.type = b2_staticBody;
        definition.position = {Position().x, Position().y};
        body = m_OwnBody = Physics2D::World().CreateBody(&definition);
    }
    b2PolygonShape box;
    box.SetAsBox(size.x / 2, size.y / 2, {center.x, center.y}, 0);
    b2FixtureDef definition;
    definition.shape = &box;
    definition.density = 1;
    definition.friction = 0;
    definition.isSensor = isTrigger;
    definition.filter.categoryBits = Bit(category);
    definition.filter.maskBits = MaskOf(meets);
    // Lets Physics2D get from a touching fixture back to its collider.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_Fixture = body->CreateFixture(&definition);
}

void BoxCollider2D::Detach() {
    // A collider disabled or detached before its first step has no fixture yet.
    if (!m_Fixture) return;
    if (m_OwnBody) {
        // The fixture goes with its body, so only a shared body needs DestroyFixture.
        Physics2D::World().DestroyBody(std::exchange(m_OwnBody, nullptr));
    } else {
        m_Fixture->GetBody()->DestroyFixture(m_Fixture);
    }
    m_Fixture = nullptr;
}

void BoxCollider2D::FollowObject() {
    if (!m_OwnBody) return;
    const b2Vec2 placed = m_OwnBody->GetPosition();
    const Vec2 position = Position();
    // Compared first, so that a collider at rest is not placed anew in every step.
    if (position.x != placed.x || position.y != placed.y) m_OwnBody->SetTransform({position.x, position.y}, 0);
}
