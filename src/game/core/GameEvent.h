#pragma once

#include <vector>

#include "engine/scene/Component.h"

class GameEventListener;

/// An event that lives in markup, so that objects of a scene can signal each other without any code.
class GameEvent : public Component {
public:
    std::vector<Ref<GameEventListener>> listeners;

    void Register(GameEventListener& listener);
    void Unregister(GameEventListener& listener);
    void Raise();

    COMPONENT(GameEvent, Component, ACTIONS(Raise))
};

/// Runs its response whenever its GameEvent is raised while it is enabled.
class GameEventListener : public Component {
public:
    Ref<GameEvent> gameEvent;
    Event<> response;

    void Invoke() { response.Raise(); }

    COMPONENT(GameEventListener, Component, FIELDS(gameEvent, response))

protected:
    void OnEnabled() override { gameEvent->Register(*this); }
    void OnDisabled() override;
};
