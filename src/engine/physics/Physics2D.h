#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

class b2World;
class Body2D;
class BoxCollider2D;

/// The 2D physics world: bodies fall, rest on solid ground and meet triggers. It advances once in every fixed step of
/// the frame, so a stopped clock stops it too; between steps the scene objects are where their bodies were left.
class Physics2D {
public:
    static constexpr Vec2 k_DefaultGravity{0, -9.81f};

    /// In world units a second squared; y points up.
    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);

    /// Advances the world by one fixed step and reports the triggers that began, went on or ended in it.
    static void Step();
    /// Drops the world and its gravity; for when every scene object is gone.
    static void Reset();

private:
    friend class Body2D;
    friend class BoxCollider2D;

    static b2World& World();
    static void Add(BoxCollider2D& collider);
    static void Remove(BoxCollider2D& collider);
    static void Add(Body2D& body);
    static void Remove(Body2D& body);
};
