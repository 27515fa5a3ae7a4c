#pragma once

#include <map>

#include "engine/scene/Component.h"

/// Writes "<object>.<callback>" into a shared journal, then runs whatever the test hung on that callback.
class Probe : public Component {
public:
    static inline std::vector<std::string> journal;
    std::map<std::string, Callback> on;

    /// An inactive object with a probe.
    static Ref<Probe> Make(std::string name, SceneObject* parent = nullptr);
    static std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    void Note(const std::string& what);
    void Ping() { Note("ping"); }
    void Pong() { Note("pong"); }

    COMPONENT(Probe, Component, ACTIONS(Note, Ping))

protected:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnFrame() override { Note("frame"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnApplicationQuit() override { Note("quit"); }
};
