#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

/// Where in a frame an engine subsystem does its work.
enum class FramePhase {
    Begin,      ///< After posted calls and scene loads.
    Input,      ///< Before any component's frame callback.
    FixedStep,  ///< Once in every fixed step, after the components' own fixed-step callbacks.
    Animation,  ///< After frame callbacks, delayed calls and routines; before late frame callbacks.
    Particles,  ///< After late frame callbacks.
    Layout,     ///< After everything that can move or show an object, destruction included.
    End,        ///< The last thing in a frame; also run after pausing and quitting. Saves are committed here.
    Reset,      ///< Not part of a frame: the world was emptied, so drop what is left of it.
};

/// Hooks a function into every frame. Define one at namespace scope in the subsystem's own source file.
struct FrameStep {
    FrameStep(FramePhase phase, void (*step)());
};

/// All scene objects, and the frame that drives them. It needs no window.
///
/// It guarantees that an object's memory outlives every running callback (destruction waits for the frame's end),
/// that an exception ends only the callback that threw, and that the same input gives the same order of calls.
class World {
public:
    static void RunFrame(double elapsedSeconds);

    static void Pause();
    static void Resume();
    static bool IsPaused();
    /// Tells every component, then disables and destroys everything.
    static void Quit();
    /// Asks the main loop to quit after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();

    /// Destroys every object and rewinds the frame clock.
    static void Reset();

    /// The objects without a parent, of all scenes.
    static const std::vector<SceneObject*>& Roots();

    /// The first active object of that name, in any scene.
    static Ref<SceneObject> FindObject(std::string_view name, Search search = Search::Active);

    template <class T>
    static Ref<T> Find(Search search = Search::Active) {
        for (const SceneObject* root : Roots()) {
            if (const Ref<T> found = root->FindInChildren<T>(search, false)) return found;
        }
        return nullptr;
    }

    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::Active) {
        std::vector<Ref<T>> found;
        for (const SceneObject* root : Roots()) root->Collect(found, search, false);
        return found;
    }

private:
    friend class Component;
    friend class SceneObject;
    friend class Scenes;

    static std::vector<SceneObject*>& MutableRoots();
    static void AddRunning(Component& component);
    static void RemoveRunning(Component& component);
    static void DestroyLater(SceneObject& object);
    static void DestroyNow(const std::vector<Ref<SceneObject>>& objects);
    static void DestroyDoomed();
    static void StartNewComponents();
    static void AdvanceTime(double elapsedSeconds);
    static void Broadcast(void (Component::*callback)());
};
