#pragma once

#include <chrono>

/// The wall clock, the time zone and a steady clock. Tests and play scripts replace all three.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using SteadyPoint = std::chrono::steady_clock::time_point;

    static TimePoint UtcNow();
    /// Never jumps, whatever the device's clock does: for measuring how long something took.
    static SteadyPoint SteadyNow();
    /// Local time minus UTC at that moment.
    static std::chrono::seconds UtcOffset(std::chrono::sys_seconds at);

    /// From now on the clock stands still until it is moved with `AdvanceFake`.
    static void UseFake(TimePoint now, std::chrono::seconds utcOffset = {});
    /// Time passes: both clocks move on.
    static void AdvanceFake(std::chrono::duration<double> amount);
    /// The device's clock is set on, or back when `amount` is negative; the steady clock stays.
    static void ShiftFake(std::chrono::duration<double> amount);
    static void UseReal();
};
