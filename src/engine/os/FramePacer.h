#pragma once

#include <chrono>

/// Spaces frames evenly. Each is due one period after the last was due, so oversleeping does not lower the rate; after
/// a stall it starts afresh instead of rushing to catch up.
class FramePacer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    /// When the next frame should start. A rate of 0 or less means at once.
    TimePoint NextFrameAt(TimePoint now, int framesPerSecond);

private:
    TimePoint m_Due;
};
