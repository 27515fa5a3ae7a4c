/*
 * Holds a length of time as one signed count of ticks and converts it to and from the usual units.
 * The From functions all pass through FromUnits, which rounds and limits the value. The arithmetic
 * and the comparisons then work on the bare ticks, with no further limit.
 */
#pragma once

#include <compare>
#include <cstdint>

/// A length of time in ticks of 100 ns: wide enough for the time since year 1, which nanoseconds are not.
struct TimeSpan {
    static constexpr int64_t k_TicksPerMillisecond = 10'000;
    // The 64-bit type carries through each product; an hour is already 36,000,000,000 ticks, too
    // many for 32 bits.
    static constexpr int64_t k_TicksPerSecond = 1000 * k_TicksPerMillisecond;
    static constexpr int64_t k_TicksPerMinute = 60 * k_TicksPerSecond;
    static constexpr int64_t k_TicksPerHour = 60 * k_TicksPerMinute;
    static constexpr int64_t k_TicksPerDay = 24 * k_TicksPerHour;

    // The only data member, so the defaulted comparison orders by length, and the operators can
    // build a result from braces.
    int64_t ticks = 0;

    static constexpr TimeSpan FromMilliseconds(double count) { return FromUnits(count, k_TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return FromUnits(count, k_TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return FromUnits(count, k_TicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return FromUnits(count, k_TicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return FromUnits(count, k_TicksPerDay); }

    // The parts that a clock would show.
    constexpr int days() const { return static_cast<int>(ticks / k_TicksPerDay); }
    // Each part drops the larger units: 90 minutes show as hours() 1 and minutes() 30, while
    // totalHours() is 1.5. Division cuts toward zero, so in a negative length the parts are
    // negative too: -90 minutes give -1 and -30.
    constexpr int hours() const { return static_cast<int>(ticks / k_TicksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(ticks / k_TicksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(ticks / k_TicksPerSecond % 60); }
    constexpr int milliseconds() const { return static_cast<int>(ticks / k_TicksPerMillisecond % 1000); }

    // The whole length in one unit.
    constexpr double totalDays() const { return static_cast<double>(ticks) / k_TicksPerDay; }
    constexpr double totalHours() const { return static_cast<double>(ticks) / k_TicksPerHour; }
    constexpr double totalMinutes() const { return static_cast<double>(ticks) / k_TicksPerMinute; }
    constexpr double totalSeconds() const { return static_cast<double>(ticks) / k_TicksPerSecond; }
    constexpr double totalMilliseconds() const { return static_cast<double>(ticks) / k_TicksPerMillisecond; }

    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
    friend constexpr TimeSpan operator-(TimeSpan a) { return {-a.ticks}; }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    /// Rounds to the nearest tick. Absurd lengths stop at some 12,000 years, so that adding two cannot overflow.
    static constexpr TimeSpan FromUnits(double count, int64_t ticksPerUnit) {
        // The limit is applied before the cast, because converting a double outside the range of
        // int64_t is undefined.
        constexpr double k_Limit = 4e18;
        const double exact = count * static_cast<double>(ticksPerUnit);
        // The cast cuts toward zero, so half a tick is added first, or subtracted below zero: 2.7
        // ticks become 3.2 and then 3, and -2.7 becomes -3. A NaN fails both comparisons and ends
        // at the negative limit.
        if (exact >= 0) return {static_cast<int64_t>(exact < k_Limit ? exact + 0.5 : k_Limit)};
        return {static_cast<int64_t>(exact > -k_Limit ? exact - 0.5 : -k_Limit)};
    }
};
