/*
 * Queues callbacks from any thread under a mutex and runs them later as one batch.
 */
#include "engine/os/Dispatcher.h"

#include <mutex>
#include <vector>

#include "engine/scene/Guarded.h"

namespace {
std::mutex g_Mutex;
std::vector<Callback> g_Posted;

std::vector<Callback> TakePosted() {
    const std::lock_guard lock(g_Mutex);
    // Emptied under the lock but run outside it, so a callback may post again; that one waits for
    // the next batch.
    return std::exchange(g_Posted, {});
}
}  // namespace

void Dispatcher::Post(Callback callback) {
    const std::lock_guard lock(g_Mutex);
    g_Posted.push_back(std::move(callback));
}

void Dispatcher::RunPosted() {
    for (const Callback& callback : TakePosted()) Guarded(callback.Owner(), callback);
}

void Dispatcher::DropPosted() {
    TakePosted();
}
