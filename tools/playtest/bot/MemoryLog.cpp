/*
 * Keeps a list of samples of the process's resident memory and the engine's live counts, and
 * judges at the end whether they rose. Observe and Finish both take a sample and pass it to Note,
 * the one place that prints and stores it. Finish then hands the list to FindGrowth, which keeps
 * no state of its own, and fails the script on what it returns.
 */
#include "tools/playtest/bot/MemoryLog.h"

#include <algorithm>
#include <fstream>
#include <span>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/render/Texture.h"
#include "engine/scene/Scheduler.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/Script.h"

namespace {

// Linux gives the figure in kB, so a VmRSS of 204800 comes out as 200; stod skips the blanks
// before the number and stops at the unit after it. Where the file or the line is absent the
// result is 0.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

struct Count {
    const char* name;
    int MemoryLog::Sample::* member;
};

constexpr Count k_Counts[] = {
    {"scene objects", &MemoryLog::Sample::objects},
    {"pages of pixels", &MemoryLog::Sample::textures},
    {"routines", &MemoryLog::Sample::routines},
    {"delayed calls", &MemoryLog::Sample::calls},
};

int PeakOf(std::span<const MemoryLog::Sample> samples, int MemoryLog::Sample::* member) {
    int peak = 0;
    for (const MemoryLog::Sample& sample : samples) peak = std::max(peak, sample.*member);
    return peak;
}

}  // namespace

void MemoryLog::Observe(double now) {
    // The hour runs from the sample before, not from the start: after one at 3605 the next is due
    // at 7205.
    if (m_Samples.empty() || now - m_Samples.back().at >= k_SampleSeconds) Note(Take(now));
}

void MemoryLog::Note(const Sample& sample) {
    // Printed as it is taken, so that a run that fails on the way still shows how its memory went.
    if (m_Samples.empty()) fmt::print("memory: hour  resident MB  objects  pages  routines  calls\n");
    fmt::print("memory: {:>4.1f}  {:>11.1f}  {:>7}  {:>5}  {:>8}  {:>5}\n", sample.at / k_SampleSeconds,
               sample.residentMb, sample.objects, sample.textures, sample.routines, sample.calls);
    m_Samples.push_back(sample);
}

MemoryLog::Sample MemoryLog::Take(double now) {
    return Sample{
        .at = now,
        .residentMb = ResidentMegabytes(),
        .objects = static_cast<int>(Objects::All().size()),
        .textures = Texture::LiveCount(),
        .routines = Scheduler::RoutineCount(),
        .calls = Scheduler::CallCount(),
    };
}

void MemoryLog::Finish(double now) {
    Note(Take(now));
    if (m_Samples.size() < 5) Fail("memory can be judged only over four game hours or more");
    if (const std::optional<std::string> growth = FindGrowth(m_Samples)) Fail("memory is not level: {}", *growth);
    fmt::print("memory: level over the second half\n");
}

// With nine samples, numbered 0 to 8, the middle is 4 and a quarter is two: the peak of 7 and 8 is
// held against the peak of 4 to 6. Under four samples a quarter would be none.
std::optional<std::string> MemoryLog::FindGrowth(const std::vector<Sample>& samples) {
    if (samples.size() < 4) return std::nullopt;
    std::vector<std::string> growth;
    const Sample& middle = samples[samples.size() / 2];
    const double grown = samples.back().residentMb - middle.residentMb;
    if (grown > k_AllowedGrowthMb) {
        growth.push_back(fmt::format("resident memory grew by {:.1f} MB from hour {:.0f} to hour {:.0f}", grown,
                                     middle.at / k_SampleSeconds, samples.back().at / k_SampleSeconds));
    }
    const std::span<const Sample> all(samples);
    const size_t quarter = samples.size() / 4;
    const std::span<const Sample> before =
        all.subspan(samples.size() / 2, samples.size() - samples.size() / 2 - quarter);
    const std::span<const Sample> last = all.last(quarter);
    for (const Count& count : k_Counts) {
        const int earlier = PeakOf(before, count.member);
        const int later = PeakOf(last, count.member);
        // A peak of 1000 may rise to 1150; the fixed slack keeps a count near zero from failing
        // over a few objects.
        if (later > earlier * (1 + k_AllowedCountGrowth) + k_AllowedCountSlack) {
            growth.push_back(
                fmt::format("{} rose to {} in the last quarter, from at most {} before", count.name, later, earlier));
        }
    }
    if (growth.empty()) return std::nullopt;
    return fmt::format("{}", fmt::join(growth, "; "));
}
