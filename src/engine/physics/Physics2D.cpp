#include "engine/physics/Physics2D.h"

#include <memory>

#include <box2d/box2d.h>

#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/World.h"

namespace {

constexpr int k_VelocityIterations = 8;
constexpr int k_PositionIterations = 3;

/// A trigger and a collider that touched it in the last step; either may be gone since.
struct TriggerPair {
    Ref<BoxCollider2D> first, second;

    bool operator==(const TriggerPair& other) const {
        return first.Get() == other.first.Get() && second.Get() == other.second.Get();
    }
};

Vec2 g_Gravity = Physics2D::k_DefaultGravity;
std::unique_ptr<b2World> g_World;
std::vector<Ref<BoxCollider2D>> g_Colliders;
std::vector<Ref<Body2D>> g_Bodies;
std::vector<TriggerPair> g_Touching;

BoxCollider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<BoxCollider2D*>(fixture->GetUserData().pointer);
}

/// The pairs that touch now, in the world's own order, which follows from the order of events alone.
std::vector<TriggerPair> TouchingTriggers(b2World& world) {
    std::vector<TriggerPair> touching;
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        if (!contact->IsTouching() || !(a->IsSensor() || b->IsSensor())) continue;
        BoxCollider2D* first = ColliderOf(a);
        BoxCollider2D* second = ColliderOf(b);
        // The trigger comes first, so that a pair is always spelt the same way.
        if (!a->IsSensor()) std::swap(first, second);
        touching.push_back({first, second});
    }
    return touching;
}

void Raise(const TriggerPair& pair, Event<BoxCollider2D&> BoxCollider2D::* event) {
    // Either side's handler may destroy the other, or itself: look again before each.
    if (pair.first && pair.second) (pair.first->*event).Raise(*pair.second);
    if (pair.first && pair.second) (pair.second->*event).Raise(*pair.first);
}

void ReportTriggers(std::vector<TriggerPair> touching) {
    const std::vector<TriggerPair> before = std::exchange(g_Touching, touching);
    for (const TriggerPair& pair : before) {
        if (std::find(touching.begin(), touching.end(), pair) == touching.end()) {
            Raise(pair, &BoxCollider2D::onTriggerExit);
        }
    }
    for (const TriggerPair& pair : touching) {
        const bool isNew = std::find(before.begin(), before.end(), pair) == before.end();
        Raise(pair, isNew ? &BoxCollider2D::onTriggerEnter : &BoxCollider2D::onTriggerStay);
    }
}

template <class T>
void Forget(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&item](const Ref<T>& entry) { return !entry || entry.Get() == &item; });
}

const FrameStep k_Step(FramePhase::FixedStep, &Physics2D::Step);
const FrameStep k_Reset(FramePhase::Reset, [] { Physics2D::Reset(); });

}  // namespace

Vec2 Physics2D::Gravity() {
    return g_Gravity;
}

void Physics2D::SetGravity(Vec2 gravity) {
    g_Gravity = gravity;
    if (g_World) g_World->SetGravity({gravity.x, gravity.y});
}

b2World& Physics2D::World() {
    if (!g_World) {
        g_World = std::make_unique<b2World>(b2Vec2(g_Gravity.x, g_Gravity.y));
        // A sleeping body would stop noticing the still triggers that are moved onto it.
        g_World->SetAllowSleeping(false);
    }
    return *g_World;
}

void Physics2D::Step() {
    if (!g_World && g_Colliders.empty()) return;
    // Copies: attaching and following change no list, but a handler below may.
    for (const Ref<Body2D>& body : std::vector(g_Bodies)) {
        if (body) body->FollowObject();
    }
    for (const Ref<BoxCollider2D>& collider : std::vector(g_Colliders)) {
        if (!collider) continue;
        if (!collider->IsAttached()) collider->Attach();
        collider->FollowObject();
    }
    World().Step(Time::k_FixedDelta, k_VelocityIterations, k_PositionIterations);
    for (const Ref<Body2D>& body : std::vector(g_Bodies)) {
        if (body) body->MoveObject();
    }
    ReportTriggers(TouchingTriggers(World()));
}

void Physics2D::Add(BoxCollider2D& collider) {
    g_Colliders.emplace_back(&collider);
}

void Physics2D::Remove(BoxCollider2D& collider) {
    Forget(g_Colliders, collider);
}

void Physics2D::Add(Body2D& body) {
    g_Bodies.emplace_back(&body);
}

void Physics2D::Remove(Body2D& body) {
    Forget(g_Bodies, body);
}

void Physics2D::Reset() {
    g_Colliders.clear();
    g_Bodies.clear();
    g_Touching.clear();
    g_World.reset();
    g_Gravity = k_DefaultGravity;
}
