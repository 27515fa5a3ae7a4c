#pragma once

#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

/// A box that belongs to the nearest body on its object or above it; without one, it stands still where its object
/// is. A solid box holds dynamic bodies up; a trigger lets them through and reports who is inside it.
///
/// Two colliders meet when each one's category is among the other's `meets` (every category, when `meets` is empty).
class BoxCollider2D : public Component {
public:
    /// In world units, about the object's position.
    Vec2 size{1, 1};
    Vec2 offset{0, 0};
    bool isTrigger = false;
    /// From 0 to 15.
    int category = 0;
    std::vector<int> meets;

    // Each is raised on both colliders of a pair in which one is a trigger, with the other one, once in a fixed step.
    Event<BoxCollider2D&> onTriggerEnter;
    Event<BoxCollider2D&> onTriggerStay;
    Event<BoxCollider2D&> onTriggerExit;

    COMPONENT(BoxCollider2D, Component, FIELDS(size, offset, isTrigger, category, meets))

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Physics2D;
    friend class Body2D;

    bool IsAttached() const { return m_Fixture != nullptr; }
    /// Joins the nearest running body, or a still body of its own.
    void Attach();
    void Detach();
    /// A collider without a body of its own to follow keeps its still body where its object is.
    void FollowObject();

    b2Fixture* m_Fixture = nullptr;
    b2Body* m_OwnBody = nullptr;
};
