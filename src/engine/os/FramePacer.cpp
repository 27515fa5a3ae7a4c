/*
 * Moves the due time on by one period per call, or to `now` after a stall.
 */
#include "engine/os/FramePacer.h"

FramePacer::TimePoint FramePacer::NextFrameAt(TimePoint now, int framesPerSecond) {
    if (framesPerSecond <= 0) return m_Due = now;
    const auto period = TimePoint::duration(std::chrono::seconds(1)) / framesPerSecond;
    m_Due += period;
    // With a 20 ms period and a due time of 120, a call at 135 still gets 120, but one at 141 gets
    // 141.
    if (m_Due + period < now) m_Due = now;
    return m_Due;
}
