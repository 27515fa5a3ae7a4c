/*
 * Checks DateTime's conversions, ISO texts, arithmetic and weekday search against a fixed clock.
 * The fixture sets a fake time and zone before each test and puts the real clock back afterwards.
 * Because UTC and local time fall on different dates there, mixing them up shows in the results.
 */
#include <gtest/gtest.h>

#include "engine/os/Clock.h"
#include "game/core/DateTime.h"

namespace {

using namespace std::chrono_literals;

/// Monday, 2024-05-06, 23:30 UTC, in a zone nine hours ahead.
class DateTimeTest : public testing::Test {
protected:
    DateTimeTest() { Clock::UseFake(std::chrono::sys_days(2024y / 5 / 6) + 23h + 30min, 9h); }
    // The clock is shared by the whole process, so a fake left in place would reach later tests.
    ~DateTimeTest() override { Clock::UseReal(); }
};

TEST_F(DateTimeTest, LocalTimeFollowsTheZone) {
    EXPECT_EQ(DateTime::UtcNow().ToIso(), "2024-05-06T23:30:00Z");
    EXPECT_EQ(DateTime::Now().ToIso(), "2024-05-07T08:30:00+09:00");
    // Local midnight of the 7th is nine hours earlier in UTC: 15:00 on the 6th.
    EXPECT_EQ(DateTime::Today().ToUniversalTime().ToIso(), "2024-05-06T15:00:00Z");
    EXPECT_EQ(DateTime::Now().dayOfWeek(), DayOfWeek::Tuesday);
    // Counted from the instant in UTC, so the nine hours of the zone are not added.
    EXPECT_EQ(DateTime::Now().sinceUnixEpoch(), TimeSpan::FromSeconds(1'715'038'200));
    EXPECT_EQ(DateTime::Now().ToString("yyyy/M/dd HH:mm"), "2024/5/07 08:30");
}

TEST_F(DateTimeTest, IsoTextsKeepTheirKindAndEveryTick) {
    for (const char* text : {"0001-01-01T00:00:00", "0001-01-01T00:00:00+09:00", "9999-12-31T23:59:59.9999999Z",
                             "2024-02-29T01:02:03.25+09:00"}) {
        EXPECT_EQ(DateTime::ParseIso(text).value().ToIso(), text);
    }
    // A foreign offset is converted to the local zone: 00:00 at -03:30 is 03:30 UTC, or 12:30 at
    // +09:00.
    EXPECT_EQ(DateTime::ParseIso("2024-01-01T00:00:00-03:30").value().ToIso(), "2024-01-01T12:30:00+09:00");
    EXPECT_EQ(DateTime::ParseIso("0001-01-01T00:00:00-05:00"), DateTime::MinValue());
    for (const char* text : {"", "2023-02-29T00:00:00", "0000-01-01", "2024-01-01T24:00:00", "2024-01-01T00:00",
                             "2024-01-01T00:00:00Zx", "2024-01-01T00:00:00+9"}) {
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    }
}

TEST_F(DateTimeTest, ArithmeticReachesBackToNeverAndStopsThere) {
    EXPECT_EQ((DateTime::UtcNow() - DateTime::MinValue()).days(), 739'011);
    EXPECT_EQ(DateTime::MinValue().AddHours(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::UtcNow().AddSeconds(1e300), DateTime::MaxValue());
    // February has no 31st, so the day drops to the month's last, the 29th in a leap year, and the
    // hour stays.
    EXPECT_EQ(DateTime(2023, 12, 31, 5).AddMonths(2), DateTime(2024, 2, 29, 5));
}

TEST_F(DateTimeTest, TheNextWeekdayMayBeToday) {
    const DateTime monday = DateTime::UtcNow();
    const DayOfWeek days[] = {DayOfWeek::Sunday, DayOfWeek::Thursday};
    EXPECT_EQ(monday.Next(DayOfWeek::Monday), monday);
    EXPECT_EQ(monday.Next(DayOfWeek::Sunday), monday.AddDays(6));
    // Of several weekdays the nearest wins, whatever their order in the array: Thursday is three
    // days off, Sunday six.
    EXPECT_EQ(monday.Next(days), monday.AddDays(3));
}

}  // namespace
