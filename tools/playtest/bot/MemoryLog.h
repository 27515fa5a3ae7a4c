#pragma once

#include <optional>
#include <string>
#include <vector>

/// Samples what the process holds once a game hour, so that a long game shows whether its memory stays level: the
/// resident memory, and the game's own counts of scene objects, pages of pixels, routines and delayed calls. The first
/// half of a run may still grow, as new cities and screens are met; the second half may not.
class MemoryLog {
public:
    static constexpr double k_SampleSeconds = 60 * 60;
    /// What the resident memory may grow over the second half of a run, for the allocator's own wobble.
    static constexpr double k_AllowedGrowthMb = 5;
    /// What a count's peak over the last quarter may exceed its peak over the quarter before, for what happens to be
    /// on screen at the moment of a sample.
    static constexpr double k_AllowedCountGrowth = 0.1;
    static constexpr int k_AllowedCountSlack = 50;

    struct Sample {
        double at = 0;
        double residentMb = 0;
        int objects = 0;
        int textures = 0;
        int routines = 0;
        int calls = 0;
    };

    /// Call it often: it samples at the start and once each game hour after.
    void Observe(double now);
    /// Takes the last sample, and fails the script when the second half grew. Each sample is printed as it is taken.
    void Finish(double now);
    /// What grew, in words, or nothing when the run stayed level.
    static std::optional<std::string> FindGrowth(const std::vector<Sample>& samples);

private:
    static Sample Take(double now);
    void Note(const Sample& sample);

    std::vector<Sample> m_Samples;
};
