/*
 * Converts between a count of ticks since year 1 and calendar fields, text and time zones. Fields
 * go through Compose, which checks them before chrono does the calendar arithmetic; the getters go
 * back through CalendarDay. Parsing runs a Scanner from the front to the end of the text and
 * judges success only there. Local time rests on the offset that Clock reports for an instant, so
 * a local reading must first be traced back to its instant.
 */
#include "game/core/DateTime.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/os/Clock.h"

namespace {

namespace chrono = std::chrono;
using Ticks = chrono::duration<int64_t, std::ratio<1, TimeSpan::k_TicksPerSecond>>;

// Days from the first day of year 1 to 1970-01-01, which link this class's ticks to chrono's
// epoch.
constexpr int64_t k_DaysBeforeUnixEpoch = 719'162;
constexpr TimeSpan k_UnixEpoch{k_DaysBeforeUnixEpoch * TimeSpan::k_TicksPerDay};

// Ticks are never negative, so the division drops the time of day without rounding towards a later
// day.
chrono::year_month_day CalendarDay(DateTime time) {
    return chrono::sys_days(chrono::days(time.ticks() / TimeSpan::k_TicksPerDay - k_DaysBeforeUnixEpoch));
}

// Gives nothing for fields out of range, including hour 24 and second 60. The month is checked
// before the day because DaysInMonth needs a real month.
std::optional<DateTime> Compose(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > DateTime::DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    const auto midnight = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch();
    const Ticks time = midnight + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    return DateTime(k_UnixEpoch.ticks + time.count(), DateTimeKind::Unspecified);
}

/// In whole minutes, which is all that ISO 8601 can write; old local mean times have seconds.
TimeSpan OffsetAtUtc(DateTime utc) {
    // Floor rather than a cast, as instants before 1970 are negative and a cast would round them
    // up to a later second.
    const chrono::sys_seconds instant(chrono::floor<chrono::seconds>(Ticks(utc.ticks() - k_UnixEpoch.ticks)));
    return {Ticks(chrono::duration_cast<chrono::minutes>(Clock::UtcOffset(instant))).count()};
}

/// The offset depends on the instant that it is needed to find, so a first guess is corrected once.
TimeSpan OffsetAtLocal(DateTime local) {
    // The guess reads the local time as if it were UTC. Where a zone goes from +1 to +2 at 01:00
    // UTC, local 01:30 first gets +2, which leads to 23:30 UTC the day before, and there the
    // offset is the right one, +1.
    return OffsetAtUtc(local - OffsetAtUtc(local));
}

/// Takes a text apart from the front. Once a piece is not there it has failed for good.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_Rest(text) {}

    bool isAtDigit() const { return !m_Rest.empty() && m_Rest[0] >= '0' && m_Rest[0] <= '9'; }
    bool isFinished() const { return !m_HasFailed && m_Rest.empty(); }

    // A missing character is no failure here, so callers can probe for optional pieces;
    // TwoDigitsAfter makes it one.
    bool Skip(char character) {
        const bool isThere = m_Rest.starts_with(character);
        if (isThere) m_Rest.remove_prefix(1);
        return isThere;
    }

    // Wants exactly this many digits. With fewer it returns what it read and marks the failure, so
    // the value means nothing until isFinished has been asked.
    int Digits(int count) {
        int value = 0;
        for (; count > 0 && isAtDigit(); --count, m_Rest.remove_prefix(1)) value = value * 10 + (m_Rest[0] - '0');
        m_HasFailed |= count > 0;
        return value;
    }

    int TwoDigitsAfter(char separator) {
        m_HasFailed |= !Skip(separator);
        return Digits(2);
    }

private:
    std::string_view m_Rest;
    bool m_HasFailed = false;
};

// Checks only that the numbers form a date. A text such as "2024-5-06" can get past Compose, and
// it is the scanner's failure flag that makes ParseIso refuse it.
std::optional<DateTime> ScanReading(Scanner& scanner) {
    const int year = scanner.Digits(4);
    const int month = scanner.TwoDigitsAfter('-');
    const int day = scanner.TwoDigitsAfter('-');
    if (!scanner.Skip('T')) return Compose(year, month, day, 0, 0, 0);

    const int hour = scanner.Digits(2);
    const int minute = scanner.TwoDigitsAfter(':');
    const int second = scanner.TwoDigitsAfter(':');
    TimeSpan fraction;
    if (scanner.Skip('.')) {
        // The place falls to 0 once it is finer than a tick, so further digits are read but add
        // nothing.
        for (int64_t place = TimeSpan::k_TicksPerSecond / 10; scanner.isAtDigit(); place /= 10) {
            fraction.ticks += scanner.Digits(1) * place;
        }
    }
    const auto whole = Compose(year, month, day, hour, minute, second);
    return whole ? std::optional(*whole + fraction) : std::nullopt;
}

// Without a zone the reading comes back unchanged, and any text left over is refused by the
// caller.
DateTime ScanZone(Scanner& scanner, DateTime reading) {
    if (scanner.Skip('Z')) return reading.WithKind(DateTimeKind::Utc);
    const bool isAhead = scanner.Skip('+');
    if (!isAhead && !scanner.Skip('-')) return reading;
    const int hours = scanner.Digits(2);
    // The hours are read in a statement of their own because C++ does not fix which operand of +
    // runs first, and the scanner must move in order.
    const TimeSpan offset = TimeSpan::FromMinutes(hours * 60 + scanner.TwoDigitsAfter(':'));
    // "Never" stays never, whichever zone wrote it.
    if (reading == DateTime::MinValue()) return reading.WithKind(DateTimeKind::Local);
    // 07:00 at +02:00 is 05:00 UTC, hence the minus for zones ahead. The result is still
    // unspecified, which ToLocalTime takes as UTC.
    return (isAhead ? reading - offset : reading + offset).ToLocalTime();
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const auto composed = Compose(year, month, day, hour, minute, second);
    if (!composed) {
        throw std::invalid_argument(
            fmt::format("There is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    *this = composed->WithKind(kind);
}

DateTime DateTime::UtcNow() {
    return FromSystemTime(Clock::UtcNow());
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::FromSystemTime(chrono::system_clock::time_point time) {
    return {k_UnixEpoch.ticks + chrono::floor<Ticks>(time.time_since_epoch()).count(), DateTimeKind::Utc};
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    Scanner scanner(text);
    const auto reading = ScanReading(scanner);
    if (!reading) return std::nullopt;
    const DateTime result = ScanZone(scanner, *reading);
    // Both a failed piece and leftover characters end up here as no date.
    return scanner.isFinished() ? std::optional(result) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseCompactDate(std::string_view text) {
    Scanner scanner(text);
    const int year = scanner.Digits(4);
    const int month = scanner.Digits(2);
    const int day = scanner.Digits(2);
    return scanner.isFinished() ? Compose(year, month, day, 0, 0, 0) : std::nullopt;
}

std::string DateTime::ToIso() const {
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year(), month(), day(), hour(), minute(), second());
    // The fraction is not 0, so a digit remains after the zeros are trimmed and the text cannot
    // end in a bare point.
    if (const int64_t fraction = m_Ticks % TimeSpan::k_TicksPerSecond; fraction != 0) {
        text += fmt::format(".{:07}", fraction);
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (m_Kind == DateTimeKind::Utc) text += 'Z';
    if (m_Kind == DateTimeKind::Local) {
        const TimeSpan offset = OffsetAtLocal(*this);
        // The sign comes from the whole offset, since at -00:30 the hours are 0 and cannot carry
        // it.
        text += fmt::format("{}{:02}:{:02}", offset.ticks < 0 ? '-' : '+', std::abs(offset.hours()),
                            std::abs(offset.minutes()));
    }
    return text;
}

std::string DateTime::ToString(std::string_view pattern) const {
    // The first match wins, so a longer form must stand before its shorter one: with "M" ahead of
    // "MM", May would come out as "55" instead of "05".
    const std::pair<std::string_view, int> parts[] = {
        {"yyyy", year()}, {"MM", month()}, {"M", month()},   {"dd", day()},    {"d", day()},
        {"HH", hour()},   {"H", hour()},   {"mm", minute()}, {"ss", second()}, {"fff", timeOfDay().milliseconds()}};
    std::string text;
    while (!pattern.empty()) {
        const auto* part =
            std::ranges::find_if(parts, [&](const auto& each) { return pattern.starts_with(each.first); });
        if (part == std::end(parts)) {
            text += pattern.front();
            pattern.remove_prefix(1);
        } else {
            // The pattern's length is the minimum width: the 6th is "06" for "dd" and "6" for "d",
            // while the 16th is "16" for both.
            text += fmt::format("{:0{}}", part->second, part->first.size());
            pattern.remove_prefix(part->first.size());
        }
    }
    return text;
}

int DateTime::year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

TimeSpan DateTime::sinceUnixEpoch() const {
    // Only local dates are converted. An unspecified one counts as UTC here, whereas
    // ToUniversalTime would take it as local.
    return TimeSpan{m_Kind == DateTimeKind::Local ? ToUniversalTime().ticks() : m_Ticks} - k_UnixEpoch;
}

DateTime DateTime::ToLocalTime() const {
    if (m_Kind == DateTimeKind::Local) return *this;
    return (*this + OffsetAtUtc(*this)).WithKind(DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (m_Kind == DateTimeKind::Utc) return *this;
    return (*this - OffsetAtLocal(*this)).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::AddMonths(int count) const {
    // Months are counted from year 0 in 64 bits, so a large count cannot overflow. January 31,
    // 2024 plus 1 gives 24289, which is year 2024 and remainder 1, thus February, and the day
    // drops to 29.
    const int64_t months = int64_t{year()} * 12 + month() - 1 + count;
    // Below 12 lies year 0, before the range begins.
    if (months < 12) return MinValue().WithKind(m_Kind);
    if (months / 12 > 9999) return MaxValue().WithKind(m_Kind);
    const auto newYear = static_cast<int>(months / 12);
    const auto newMonth = static_cast<int>(months % 12) + 1;
    return DateTime(newYear, newMonth, std::min(day(), DaysInMonth(newYear, newMonth))).WithKind(m_Kind) + timeOfDay();
}

DateTime DateTime::Next(DayOfWeek weekday) const {
    // Adding 7 keeps the remainder from going negative: Friday to Monday is 1 - 5 + 7 = 3 days.
    return AddDays((static_cast<int>(weekday) - static_cast<int>(dayOfWeek()) + 7) % 7);
}

DateTime DateTime::Next(std::span<const DayOfWeek> weekdays) const {
    // A single weekday is at most 6 days off, so any entry beats this start; an empty list gives
    // the same time a week later.
    DateTime soonest = AddDays(7);
    for (const DayOfWeek weekday : weekdays) soonest = std::min(soonest, Next(weekday));
    return soonest;
}
