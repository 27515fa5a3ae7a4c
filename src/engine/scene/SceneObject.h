#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

class Component;
struct TypeInfo;

/// Whether a lookup also sees inactive objects.
enum class Search { Active, All };

/// What stays the same when an object gets a new parent.
enum class Keep { LocalPlace, WorldPlace };

/// What an animation lays over an object's own place, so that code and layouts never see it or fight with it.
struct Pose {
    Vec2 offset{0}, scale{1};
    float rotation = 0;

    bool operator==(const Pose&) const = default;
};

/// A node of the scene tree: a name, a place, an active flag, components and children.
/// The tree owns its nodes; hold them by Ref. y points up, and angles are degrees, anticlockwise.
class SceneObject final : public Tracked {
public:
    /// Makes an empty, active object.
    static Ref<SceneObject> Create(std::string name, SceneObject* parent = nullptr);

    /// Takes effect at the end of the frame.
    void Destroy();
    bool IsBeingDestroyed() const { return m_IsDoomed; }
    /// Lets this object's root survive scene changes.
    void KeepAcrossScenes();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;

    /// The object's own flag.
    bool IsActive() const { return m_IsActive; }
    bool IsActiveInHierarchy() const { return m_IsActiveInHierarchy; }
    /// Runs the callbacks inside the call: every "created" in hierarchy order, then every "enabled".
    void SetActive(bool active);

    // The tree.

    SceneObject* Parent() const { return m_Parent; }
    /// Copy the list before walking it with anything that reparents or creates siblings.
    const std::vector<SceneObject*>& Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    SceneObject& Child(int index) const { return *m_Children.at(static_cast<size_t>(index)); }
    void SetParent(SceneObject* parent, Keep keep = Keep::LocalPlace);
    int SiblingIndex() const;
    /// An index out of range means first or last.
    void SetSiblingIndex(int index);
    /// True for the ancestor itself too.
    bool IsInside(const SceneObject& ancestor) const;
    /// The first descendant of that name, in hierarchy order; "A/B" finds a B somewhere below an A.
    Ref<SceneObject> FindDescendant(std::string_view path, Search search = Search::All) const;
    /// Grows whenever any object is created, freed, reparented or reordered.
    static std::uint64_t TreeVersion();

    // The place, relative to the parent.

    Vec2 LocalPosition() const { return m_Position; }
    void SetLocalPosition(Vec2 position) { Change(m_Position, position); }
    float LocalRotation() const { return m_Rotation; }
    void SetLocalRotation(float degrees) { Change(m_Rotation, degrees); }
    Vec2 LocalScale() const { return m_Scale; }
    void SetLocalScale(Vec2 scale) { Change(m_Scale, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
    /// Degrees about the x and the y axis, for cards that turn over.
    Vec2 Tilt() const { return m_Tilt; }
    void SetTilt(Vec2 degrees) { Change(m_Tilt, degrees); }
    /// Only orders the drawing: higher is further away.
    float LocalDepth() const { return m_Depth; }
    void SetLocalDepth(float depth) { Change(m_Depth, depth); }
    const Pose& AnimatedPose() const { return m_Pose; }
    void SetAnimatedPose(const Pose& pose) { Change(m_Pose, pose); }

    // The place in the world; under a screen canvas, that is the screen in canvas units.

    const Affine& WorldTransform() const {
        if (m_IsWorldStale) UpdateWorldTransform();
        return m_World;
    }
    Vec2 Position() const { return WorldTransform().origin; }
    void SetPosition(Vec2 position);
    float Rotation() const { return AngleOf(WorldTransform().xAxis); }
    void SetRotation(float degrees);
    float Depth() const { return WorldTransform(), m_WorldDepth; }

    // Components. Lookups keep hierarchy order and start with this object, whether it is active or not.

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
    /// Adds a component, after any that it needs; on an active object it is created and enabled inside the call.
    Component& Add(const TypeInfo& type);
    Component* Get(const TypeInfo& type) const;

    template <class T>
    Ref<T> Add() {
        static_assert(std::is_same_v<typename T::Self, T>, "the class needs its own COMPONENT line");
        return static_cast<T*>(&Add(T::StaticType()));
    }

    template <class T>
    Ref<T> Get() const {
        return GetPointer<T>();
    }

    /// Also finds a component by an interface that it implements.
    template <class T>
    T* GetPointer() const {
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetInParents() const {
        for (const SceneObject* object = this; object; object = object->m_Parent) {
            if (T* found = object->GetPointer<T>()) return found;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const {
        return FindInChildren<T>(search, true);
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        Collect(found, search, true);
        return found;
    }

private:
    friend class Markup;
    friend class MarkupBuilder;
    friend class Scenes;
    friend class World;

    /// A new object is held back, inactive whatever its flag says, until it is released.
    SceneObject(std::string name, SceneObject* parent, bool isHeld);
    ~SceneObject() override;
    static void Release(std::span<SceneObject* const> objects);
    static void RefreshActivity(std::span<SceneObject* const> objects);

    std::vector<SceneObject*>& Siblings() const;
    SceneObject& Root();
    void MarkActivity(std::vector<Component*>& changed);
    void NotifyChildrenChanged();
    void NotifyParentChanged();
    void Retire();
    void NotifyDestroyed();
    void Free();
    void UpdateWorldTransform() const;
    void InvalidateWorldTransform();

    template <class T>
    void Change(T& member, T value) {
        if (member == value) return;
        member = value;
        if (!m_IsWorldStale) InvalidateWorldTransform();
    }

    template <class T>
    T* FindInChildren(Search search, bool evenIfInactive) const {
        if (search == Search::Active && !m_IsActive && !evenIfInactive) return nullptr;
        if (T* own = GetPointer<T>()) return own;
        for (const SceneObject* child : m_Children) {
            if (T* found = child->FindInChildren<T>(search, false)) return found;
        }
        return nullptr;
    }

    template <class T>
    void Collect(std::vector<Ref<T>>& found, Search search, bool evenIfInactive) const {
        if (search == Search::Active && !m_IsActive && !evenIfInactive) return;
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
        for (const SceneObject* child : m_Children) child->Collect(found, search, false);
    }

    SceneObject* m_Parent = nullptr;
    Vec2 m_Position{0}, m_Scale{1}, m_Tilt{0};
    float m_Rotation = 0, m_Depth = 0;
    Pose m_Pose;
    mutable Affine m_World;
    mutable float m_WorldDepth = 0;
    mutable bool m_IsWorldStale = true;
    bool m_IsActive = true;
    bool m_IsActiveInHierarchy = false;
    bool m_IsHeld = false;
    bool m_IsDoomed = false;
    bool m_IsKept = false;

    std::vector<SceneObject*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::string m_Name;
    std::string m_SceneName;
};
