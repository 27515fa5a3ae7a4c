#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

/// A piece of behaviour on a scene object. Every derived class ends with a COMPONENT line (see Reflection.h).
///
/// Markup has set its fields and bound its references before `OnCreated`; the constructor sees neither them nor the
/// object.
class Component : public Tracked {
public:
    using Self = Component;

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    static const TypeInfo& StaticType();
    virtual const TypeInfo& Type() const = 0;

    SceneObject& Object() const { return *m_Object; }

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy: between `OnEnabled` and `OnDisabled`.
    bool IsRunning() const { return m_IsRunning; }

    // Shorthands for the component's object.

    void SetActive(bool active) const { m_Object->SetActive(active); }
    bool IsActive() const { return m_Object->IsActive(); }
    bool IsActiveInHierarchy() const { return m_Object->IsActiveInHierarchy(); }
    Vec2 Position() const { return m_Object->Position(); }
    void SetPosition(Vec2 position) const { m_Object->SetPosition(position); }

    template <class T>
    Ref<T> Get() const {
        return m_Object->Get<T>();
    }

    /// Runs the routine's first step inside the call. It stops when the object goes inactive, and does not start on an
    /// inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++m_RoutineEpoch; }

    // Delayed calls count game seconds, fire on inactive objects too, and die with the component, so they may capture
    // `this`. The name is only for cancelling.

    void CallAfter(double seconds, Callback callback, std::string_view name = {});
    void CallRepeating(double firstDelay, double period, Callback callback, std::string_view name = {});
    /// With no name, cancels all of this component's calls.
    void CancelCalls(std::string_view name = {});
    bool IsCallPending(std::string_view name = {}) const;

    /// Runs an operation from the ACTIONS list, with its argument as text; false when there is none of that name.
    bool RunAction(std::string_view name, std::string_view argument = {});

    /// The address of a member from the FIELDS list, or null when there is none of that name and type.
    template <class T>
    T* FindField(std::string_view name) {
        const Field* field = Type().FindField(name);
        return field && *field->type->id == typeid(T*) ? static_cast<T*>(field->address(this)) : nullptr;
    }

protected:
    /// At the object's first activation, whether the component is enabled or not. It may hide the object again.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the component's first frame.
    virtual void OnStarted() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnDisabled() {}
    /// Only for a component that was created.
    virtual void OnDestroyed() {}

    virtual void OnApplicationPause() {}
    virtual void OnApplicationResume() {}
    /// Before anything is disabled.
    virtual void OnApplicationQuit() {}

    /// The object or one of its ancestors got a new parent.
    virtual void OnParentChanged() {}
    /// A direct child came, went, moved in the order, or was shown or hidden.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class Scheduler;
    friend class World;

    void Call(void (Component::*callback)());
    void CreateIfDue();
    void RefreshRunning();
    void NotifyDestroyed();

    SceneObject* m_Object = nullptr;
    unsigned m_RoutineEpoch = 0;
    bool m_IsEnabled = true;
    bool m_IsCreated = false;
    bool m_IsRunning = false;
    bool m_IsStarted = false;
    bool m_IsDestroyed = false;
};
