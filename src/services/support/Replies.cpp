/*
 * Posts actions with a weak pointer that is checked when they run.
 */
#include "services/support/Replies.h"

#include "engine/os/Dispatcher.h"

void Replies::Post(std::function<void()> action) const {
    if (!action) return;
    Dispatcher::Post([alive = std::weak_ptr(m_Alive), action = std::move(action)] {
        if (!alive.expired()) action();
    });
}
