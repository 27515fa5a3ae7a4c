/*
 * Mixes a 64-bit state into numbers, with separate streams for play and for decoration.
 */
#include "engine/os/Random.h"

#include <random>

Random& Random::Game() {
    static Random stream(std::random_device{}());
    return stream;
}

Random& Random::Decoration() {
    static Random stream(std::random_device{}());
    return stream;
}

void Random::SeedAll(std::uint64_t seed) {
    Random seeds(seed);
    // The order of these two draws is part of what a seed means: swapping them would change every
    // seeded run.
    Game() = Random(seeds.Next());
    Decoration() = Random(seeds.Next());
}

std::uint64_t Random::Next() {
    // SplitMix64: the standard library's distributions differ between implementations, which would break replays.
    std::uint64_t mixed = m_State += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracted in 64 bits, because the span of two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 360.0f);
    // The root spreads points evenly over the area; without it they would crowd at the centre.
    return DirectionOf(angle) * std::sqrt(Value());
}
