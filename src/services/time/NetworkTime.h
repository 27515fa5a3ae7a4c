#pragma once

#include <chrono>
#include <functional>
#include <optional>

/// The time for timers that must not follow a clock which the player can set.
class NetworkTime {
public:
    using Time = std::chrono::sys_time<std::chrono::milliseconds>;
    using TimeCallback = std::function<void(std::optional<Time>)>;

    virtual ~NetworkTime() = default;

    /// Asks afresh every time; answers with none when nobody knows.
    virtual void Fetch(TimeCallback onDone) = 0;
};
