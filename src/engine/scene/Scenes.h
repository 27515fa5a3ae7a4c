#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"

/// Loads and unloads scenes. Unloading first disables everything that goes, then destroys it.
///
/// The routines do their work at the start of a later frame, even if whoever awaits them is gone by then.
class Scenes {
public:
    /// Replaces all scenes; roots marked with `KeepAcrossScenes` survive.
    static Routine Load(std::string name);
    /// Loads a scene on top of the others.
    static Routine Add(std::string name);
    static Routine Remove(std::string name);

    /// For start-up and tests; never call it from inside a frame.
    static void LoadNow(const std::string& name);

    /// The scene that was last loaded singly; new roots belong to it.
    static const std::string& MainName();
    static bool IsLoaded(std::string_view name);
    static bool IsUnloading();

    /// Raised with the scene's name once its objects have been created and enabled.
    static Event<std::string>& OnLoaded();

private:
    friend class World;
    static void AddNow(const std::string& name);
    static void RemoveNow(const std::string& name);
    static void UnloadWhere(const std::function<bool(const class SceneObject&)>& shouldGo);
    static void UnloadEverything();
    static void RunRequests();
};
