/*
 * Asks the network clock for the UTC time and turns the span between two times into a short text.
 * A remaining time starts as a TimeSpan, is split into days, hours, minutes and seconds, and one
 * overload then picks the units to show. The unit names come from the game texts, so the tables
 * must be loaded by then.
 */
#include "game/platform/TimeUtils.h"

#include <fmt/format.h>

#include "game/core/StringUtils.h"
#include "game/tables/GameData.h"
#include "services/Services.h"
#include "services/time/NetworkTime.h"

namespace {

std::string Amount(int count, std::string_view unitTextID) {
    return std::to_string(count) + ToGameText(unitTextID);
}

std::string Amounts(int count, std::string_view unitTextID, int smallCount, std::string_view smallUnitTextID) {
    return Amount(count, unitTextID) + (smallCount == 0 ? "" : " " + Amount(smallCount, smallUnitTextID));
}

}  // namespace

void TimeUtils::TryGetNetworkUtcTimeAsync(Handler<std::optional<DateTime>> onComplete) {
    Services::Instance().networkTime->Fetch(
        [onComplete = std::move(onComplete)](std::optional<NetworkTime::Time> time) {
            onComplete(time ? std::optional(DateTime::FromSystemTime(*time)) : std::nullopt);
        });
}

TimeSpan TimeUtils::GetRemainTime(DateTime startTime, double durationTimeSeconds, DateTime utcNow) {
    return startTime.AddSeconds(durationTimeSeconds) - utcNow;
}

std::string TimeUtils::GetRemainTimeText(DateTime startTime, double durationTimeSeconds, DateTime utcNow) {
    return TimeToString(GetRemainTime(startTime, durationTimeSeconds, utcNow));
}

std::string TimeUtils::TimeToString(TimeSpan timeSpan) {
    return TimeToString(timeSpan.days(), timeSpan.hours(), timeSpan.minutes(), timeSpan.seconds());
}

std::string TimeUtils::TimeToString(int days, int hours, int minutes, int seconds) {
    if (!GameData::Instance().isLoaded()) return {};
    // The first unit above 0 decides the pair, and smaller ones are dropped: 2 days, 0 hours and
    // 30 minutes gives the days alone.
    if (days > 0) return Amounts(days, "Day", hours, "Hour");
    if (hours > 0) return Amounts(hours, "Hour", minutes, "Minute");
    if (minutes > 0) return Amounts(minutes, "Minute", seconds, "Second");
    return Amount(seconds, "Second");
}

std::string TimeUtils::TimeToStringHHMMSS(int64_t seconds) {
    // Hours are not wrapped into days: 90061 seconds gives "25:01:01".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}
