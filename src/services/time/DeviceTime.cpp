/*
 * Answers with the clock's UTC time, rounded down to milliseconds.
 */
#include "services/time/DeviceTime.h"

#include "engine/os/Clock.h"

void DeviceTime::Fetch(TimeCallback onDone) {
    m_Replies.Post(std::move(onDone), std::chrono::floor<std::chrono::milliseconds>(Clock::UtcNow()));
}
