#pragma once

#include <chrono>

/// The wall clock and time zone. Tests and play scripts replace both.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint UtcNow();
    /// Local time minus UTC at that moment.
    static std::chrono::seconds UtcOffset(std::chrono::sys_seconds at);

    /// From now on the clock stands still until it is moved with `AdvanceFake`.
    static void UseFake(TimePoint now, std::chrono::seconds utcOffset = {});
    static void AdvanceFake(std::chrono::duration<double> amount);
    static void UseReal();
};
