#pragma once

#include <string_view>

class Random;

/// A number drawn anew for each particle, written "2..5", or "3" when it does not vary.
struct Spread {
    float min = 0, max = 0;

    constexpr Spread(float value = 0) : min(value), max(value) {}
    constexpr Spread(float low, float high) : min(low), max(high) {}

    float Draw(Random& random) const;
    Spread& operator*=(float factor) { return *this = {min * factor, max * factor}; }
};

void ParseValue(std::string_view text, Spread& spread);
