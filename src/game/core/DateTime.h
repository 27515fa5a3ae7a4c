#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/core/TimeSpan.h"

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and time of day from year 1 to 9999, which knows whether it is UTC or local time.
///
/// The default value, the first instant of year 1, means "never". Arithmetic stops at the ends of the range.
/// Comparing and subtracting look at the reading only, so bring both sides to the same kind first.
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr DateTime(int64_t ticks, DateTimeKind kind)
        : m_Ticks(ticks < 0 ? 0 : (ticks > k_MaxTicks ? k_MaxTicks : ticks)), m_Kind(kind) {}
    /// Throws std::invalid_argument for a day that the calendar does not have.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return {k_MaxTicks, DateTimeKind::Unspecified}; }
    static DateTime UtcNow();
    static DateTime Now();
    /// The local midnight that began today.
    static DateTime Today() { return Now().date(); }
    /// The UTC date of a reading of the system clock or of a time server.
    static DateTime FromSystemTime(std::chrono::system_clock::time_point time);
    static int DaysInMonth(int year, int month);

    /// Reads ISO 8601. "Z" gives a UTC date, an offset gives the same instant in local time, neither an unspecified
    /// one.
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// Reads exactly "yyyyMMdd".
    static std::optional<DateTime> ParseCompactDate(std::string_view text);
    /// "2024-05-06T07:08:09.25Z", with the zone's offset in place of "Z" for local time and nothing when unspecified.
    std::string ToIso() const;
    /// Fills yyyy, MM, dd, HH, mm, ss and fff (and the unpadded M, d, H); any other character stands for itself.
    std::string ToString(std::string_view pattern) const;

    constexpr int64_t ticks() const { return m_Ticks; }
    constexpr DateTimeKind kind() const { return m_Kind; }
    int year() const;
    int month() const;
    int day() const;
    constexpr int hour() const { return timeOfDay().hours(); }
    constexpr int minute() const { return timeOfDay().minutes(); }
    constexpr int second() const { return timeOfDay().seconds(); }
    /// Year 1 began on a Monday.
    constexpr DayOfWeek dayOfWeek() const {
        return static_cast<DayOfWeek>((m_Ticks / TimeSpan::k_TicksPerDay + 1) % 7);
    }
    constexpr TimeSpan timeOfDay() const { return {m_Ticks % TimeSpan::k_TicksPerDay}; }
    /// The midnight that began this day.
    constexpr DateTime date() const { return *this - timeOfDay(); }
    /// The time since 1970 began in UTC.
    TimeSpan sinceUnixEpoch() const;

    /// An unspecified date counts as UTC here...
    DateTime ToLocalTime() const;
    /// ...and as local time here.
    DateTime ToUniversalTime() const;
    constexpr DateTime WithKind(DateTimeKind kind) const { return {m_Ticks, kind}; }

    constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    constexpr DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// A day that the new month lacks becomes its last day.
    DateTime AddMonths(int count) const;
    /// The same time of day on the next such weekday, which may be this very day.
    DateTime Next(DayOfWeek weekday) const;
    DateTime Next(std::span<const DayOfWeek> weekdays) const;

    friend constexpr DateTime operator+(DateTime a, TimeSpan b) { return {a.m_Ticks + b.ticks, a.m_Kind}; }
    friend constexpr DateTime operator-(DateTime a, TimeSpan b) { return a + -b; }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return {a.m_Ticks - b.m_Ticks}; }
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.m_Ticks == b.m_Ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.m_Ticks <=> b.m_Ticks; }

private:
    static constexpr int64_t k_MaxTicks = 3'652'059 * TimeSpan::k_TicksPerDay - 1;

    int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Unspecified;
};
