/*
 * Drives the pacer with made-up time points, so the test needs no real waiting.
 */
#include <gtest/gtest.h>

#include "engine/os/FramePacer.h"

using namespace std::chrono_literals;

TEST(FramePacerTest, HoldsTheRateDespiteOversleepingAndDoesNotRushAfterAStall) {
    FramePacer pacer;
    const FramePacer::TimePoint start = pacer.NextFrameAt(FramePacer::TimePoint(100s), 50);
    FramePacer::TimePoint due = start;
    // Each call comes 7 ms late, yet 50 frames of 20 ms still add up to exactly one second.
    for (int frame = 0; frame < 50; ++frame) due = pacer.NextFrameAt(due + 7ms, 50);
    EXPECT_EQ(due - start, 1s);

    const FramePacer::TimePoint afterStall = due + 3s;
    EXPECT_EQ(pacer.NextFrameAt(afterStall, 50), afterStall);
    EXPECT_EQ(pacer.NextFrameAt(afterStall + 1ms, 50), afterStall + 20ms);
}
