/*
 * Answers with system time, or with fake time while g_FakeNow holds a value; that one optional
 * switches all three answers. Moving the fake does nothing until UseFake has been called.
 */
#include "engine/os/Clock.h"

#include <ctime>
#include <optional>

namespace {
std::optional<Clock::TimePoint> g_FakeNow;
// Goes on from one fake to the next, so that it never runs backwards.
Clock::SteadyPoint g_FakeSteadyNow;
std::chrono::seconds g_FakeOffset;
}  // namespace

Clock::TimePoint Clock::UtcNow() {
    return g_FakeNow ? *g_FakeNow : std::chrono::system_clock::now();
}

Clock::SteadyPoint Clock::SteadyNow() {
    return g_FakeNow ? g_FakeSteadyNow : std::chrono::steady_clock::now();
}

std::chrono::seconds Clock::UtcOffset(std::chrono::sys_seconds at) {
    if (g_FakeNow) return g_FakeOffset;
    const std::time_t time = at.time_since_epoch().count();
    std::tm local{};
    // `tm_gmtoff` counts seconds east of UTC, so two hours ahead gives 7200; a failed conversion
    // gives 0.
    return std::chrono::seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

void Clock::UseFake(TimePoint now, std::chrono::seconds utcOffset) {
    g_FakeNow = now;
    g_FakeOffset = utcOffset;
}

void Clock::AdvanceFake(std::chrono::duration<double> amount) {
    if (!g_FakeNow) return;
    ShiftFake(amount);
    // A negative amount moves only the wall clock back, since a steady clock may not.
    if (amount.count() > 0) g_FakeSteadyNow += std::chrono::round<SteadyPoint::duration>(amount);
}

void Clock::ShiftFake(std::chrono::duration<double> amount) {
    if (g_FakeNow) *g_FakeNow += std::chrono::round<TimePoint::duration>(amount);
}

void Clock::UseReal() {
    g_FakeNow.reset();
}
