/*
 * Callbacks queued under a lock are run in order by OnFrame, and OnDisabled discards the rest.
 */
#include "game/platform/MainThreadActions.h"

#include <deque>
#include <mutex>

DEFINE_COMPONENT(MainThreadActions)

namespace {

std::mutex g_Lock;
std::deque<Callback> g_ExecuteOnMainThread;

// Hands out one callback and frees the lock before it runs, so an action may itself call Enqueue
// without a deadlock; OnFrame then runs the new one in the same frame.
std::optional<Callback> TakeFirst() {
    const std::scoped_lock lock(g_Lock);
    if (g_ExecuteOnMainThread.empty()) return std::nullopt;
    Callback action = std::move(g_ExecuteOnMainThread.front());
    g_ExecuteOnMainThread.pop_front();
    return action;
}

}  // namespace

void MainThreadActions::Enqueue(Callback onAction) {
    const std::scoped_lock lock(g_Lock);
    g_ExecuteOnMainThread.push_back(std::move(onAction));
}

void MainThreadActions::Make(SceneObject& go) {
    if (!go.Get<MainThreadActions>()) go.Add<MainThreadActions>();
}

void MainThreadActions::OnFrame() {
    while (const auto action = TakeFirst()) (*action)();
}

void MainThreadActions::OnDisabled() {
    const std::scoped_lock lock(g_Lock);
    g_ExecuteOnMainThread.clear();
}
