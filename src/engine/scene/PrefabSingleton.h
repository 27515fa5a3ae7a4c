#pragma once

#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

/// Names the template that a manager is made from when no scene has one; with no name, the class's own name.
///
///     static constexpr PrefabAttribute k_Prefab{"Singletons/GlobalUI"};
class PrefabAttribute {
public:
    constexpr PrefabAttribute() = default;
    constexpr explicit PrefabAttribute(std::string_view name) : _name(name) {}
    constexpr std::string_view Name() const { return _name; }

private:
    std::string_view _name;
};

namespace detail {
Component* FindSingleton(const TypeInfo& type);
void RequireSingle(const TypeInfo& type);
Component& MakeSingleton(const TypeInfo& type, const PrefabAttribute* prefab);
void MoveUnderNamedObject(SceneObject& object, std::string_view parentName);
}  // namespace detail

/// The base of managers that live on a scene object. Its COMPONENT line names Component as the base.
/// While a scene unloads, `Instance` keeps giving that scene's manager.
template <class T>
class PrefabSingleton : public Component {
public:
    /// The manager in the loaded scenes; one is made when there is none.
    static T& Instance() {
        if (T* cached = _instance.Get()) return *cached;
        if (hasInstance()) {
            detail::RequireSingle(T::StaticType());
        } else if constexpr (requires { T::k_Prefab; }) {
            _instance = static_cast<T*>(&detail::MakeSingleton(T::StaticType(), &T::k_Prefab));
        } else {
            _instance = static_cast<T*>(&detail::MakeSingleton(T::StaticType(), nullptr));
        }
        return *_instance;
    }

    /// Never creates one.
    static bool hasInstance() {
        if (!_instance) _instance = static_cast<T*>(detail::FindSingleton(T::StaticType()));
        return static_cast<bool>(_instance);
    }

    /// Moves the manager under the object of that name, which is made when missing.
    void SetParent(std::string_view parentGOName) { detail::MoveUnderNamedObject(Object(), parentGOName); }

protected:
    void OnApplicationQuit() override { _instance = nullptr; }

    void OnDestroyed() override {
        if (!Scenes::IsUnloading()) _instance = nullptr;
    }

private:
    static inline Ref<T> _instance;
};
