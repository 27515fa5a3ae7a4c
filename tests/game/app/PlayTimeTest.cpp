/*
 * Checks that play time counts only the time lived through, by shifting the faked clock between
 * stretches of play.
 */
#include "game/app/ApplicationManager.h"
#include "tests/support/OutsideTest.h"

namespace {

using PlayTimeTest = OutsideTest;

TEST_F(PlayTimeTest, SettingTheDeviceClockNeitherAddsPlayTimeNorTakesItAway) {
    PlatformManager::Instance().Init();
    ApplicationManager& application = ApplicationManager::Instance();
    application.Init();
    application.IncreaseTotalPlayTime();
    // The increase just before brings the total up to date, so the difference holds only 2 + 3 + 5
    // = 10 seconds.
    const int64_t before = Save().totalPlayTime();

    Live(2);
    Clock::ShiftFake(std::chrono::days(3));
    Live(3);
    Clock::ShiftFake(-std::chrono::days(30));
    Live(5);
    application.IncreaseTotalPlayTime();
    EXPECT_EQ(Save().totalPlayTime() - before, 10);
}

}  // namespace
