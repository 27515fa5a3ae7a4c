#pragma once

#include <optional>
#include <string>

#include "engine/scene/Handler.h"
#include "game/core/DateTime.h"

/// Network time for the timers that must not follow the device clock, and the sums and texts that all timers share.
class TimeUtils {
public:
    /// Answers on a later frame with the UTC time, or with none when no time server could be reached.
    static void TryGetNetworkUtcTimeAsync(Handler<std::optional<DateTime>> onComplete);

    static TimeSpan GetElapsedTime(DateTime startTime, DateTime utcNow) { return utcNow - startTime; }
    static TimeSpan GetRemainTime(DateTime startTime, double durationTimeSeconds, DateTime utcNow = DateTime::UtcNow());
    static std::string GetRemainTimeText(DateTime startTime, double durationTimeSeconds, DateTime utcNow);

    /// The largest unit that is above 0 and, unless it is 0, the next one: "2d 5h", "7m". Empty until the tables load.
    static std::string TimeToString(TimeSpan timeSpan);
    static std::string TimeToString(int days, int hours, int minutes, int seconds);
    /// "01:02:03"
    static std::string TimeToStringHHMMSS(int64_t seconds);
};
