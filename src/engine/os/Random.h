#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Math.h"

/// A stream of pseudo-random numbers that is the same on every machine for the same seed.
class Random {
public:
    /// For everything that can change the course of the game.
    static Random& Game();
    /// For sound and looks, so that muting or drawing never changes a run.
    static Random& Decoration();
    /// Until this is called, both streams start from the system's entropy.
    static void SeedAll(std::uint64_t seed);

    explicit Random(std::uint64_t seed) : m_State(seed) {}

    std::uint64_t Next();
    /// From 0 up to, but not including, 1.
    float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// The upper bound is excluded; an empty range gives `min`.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();

    template <class List>
    decltype(auto) Pick(List& list) {
        return list.at(static_cast<size_t>(Range(0, static_cast<int>(list.size()))));
    }

private:
    std::uint64_t m_State;
};
