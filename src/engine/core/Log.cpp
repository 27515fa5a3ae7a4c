/*
 * Passes each line to the sink, or to standard error without one, under a lock that also covers
 * replacing the sink.
 */
#include "engine/core/Log.h"

#include <cstdlib>
#include <mutex>
#include <utility>

#include <fmt/format.h>

namespace {
// It is recursive so that a sink can itself log on the same thread without a deadlock.
std::recursive_mutex g_Mutex;

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
}  // namespace

void Log::Debug(std::string_view message) {
    // The variable is looked up at the first call only.
    static const bool isWanted = std::getenv("TORVANAX_DEBUG") != nullptr;
    if (isWanted) Info(message);
}

Log::Sink Log::SetSink(Sink sink) {
    const std::lock_guard lock(g_Mutex);
    return std::exchange(CurrentSink(), std::move(sink));
}

void Log::Write(Level level, std::string_view message) {
    const std::lock_guard lock(g_Mutex);
    if (CurrentSink()) return CurrentSink()(level, message);
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    fmt::print(stderr, "{}{}\n", prefix, message);
}
