/*
 * Gathers frame time and, once it exceeds the period, writes the time of day at the offset into
 * the text.
 */
#include "game/ui/widgets/TimeText.h"

#include "engine/os/Clock.h"
#include "engine/ui/Text.h"

DEFINE_COMPONENT(TimeText)

void TimeText::SetUtcOffset(float offset) {
    utcOffset = offset;
    UpdateData();
}

void TimeText::OnFrame() {
    using namespace std::chrono;
    m_ElapsedTime += Time::Delta();
    // The comparison is strict: UpdateData only fills the timer up to the period, and the next
    // frame's delta carries it over.
    if (!isTimeToUpdate()) return;
    m_ElapsedTime = 0;
    // Offsets can be parts of an hour: 5.5 gives 19800 seconds.
    const auto now = floor<seconds>(Clock::UtcNow()) + seconds(std::llround(utcOffset * 3600));
    const hh_mm_ss time(now - floor<days>(now));
    targetText->SetText(
        fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count()));
}
