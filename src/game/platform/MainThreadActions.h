#pragma once

#include "engine/scene/Component.h"

/// Work that belongs to a battle scene, handed over from any thread. The scene's root carries this component, which
/// runs the queue every frame; what still waits when the scene ends is dropped.
class MainThreadActions : public Component {
public:
    /// Callable from any thread.
    static void Enqueue(Callback onAction);
    /// Adds the component unless the object has one.
    static void Make(SceneObject& go);

    COMPONENT(MainThreadActions, Component)

protected:
    void OnFrame() override;
    void OnDisabled() override;
};
