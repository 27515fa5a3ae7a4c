#pragma once

#include <functional>
#include <string_view>

/// The developer's log. It goes to standard error unless a sink is set; an error fails any test or play script.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    /// Written as information, and only when the environment variable TORVANAX_DEBUG is set.
    static void Debug(std::string_view message);
    static void Info(std::string_view message) { Write(Level::Info, message); }
    static void Warning(std::string_view message) { Write(Level::Warning, message); }
    static void Error(std::string_view message) { Write(Level::Error, message); }

    /// Sends every later line to the sink (an empty one restores the default) and returns the one it replaces.
    static Sink SetSink(Sink sink);

private:
    static void Write(Level level, std::string_view message);
};
