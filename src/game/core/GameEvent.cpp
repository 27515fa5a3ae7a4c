/*
 * Keeps a list of listeners that join when enabled and leave when disabled, and runs their
 * responses in order of joining.
 */
#include "game/core/GameEvent.h"

#include <algorithm>

DEFINE_COMPONENT(GameEvent)
DEFINE_COMPONENT(GameEventListener)

void GameEvent::Register(GameEventListener& listener) {
    // Duplicates are not filtered: a listener registered twice responds twice, and Unregister
    // removes one entry at a time.
    listeners.emplace_back(&listener);
}

void GameEvent::Unregister(GameEventListener& listener) {
    const auto found = std::ranges::find(listeners, &listener, &Ref<GameEventListener>::Get);
    if (found != listeners.end()) listeners.erase(found);
}

void GameEvent::Raise() {
    // A response may disable its own listener.
    for (const Ref<GameEventListener>& listener : std::vector(listeners)) {
        if (listener) listener->Invoke();
    }
}

void GameEventListener::OnDisabled() {
    if (gameEvent) gameEvent->Unregister(*this);
}
