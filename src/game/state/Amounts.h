#pragma once

#include <cstdint>
#include <string_view>

/// Drops the fraction. Prices and rewards that outgrow 64 bits stop at the largest value rather than wrap.
int64_t TruncateAmount(double amount);

/// A price that grows by the same factor with every step: two keys of the "Constants" sheet give base and factor.
int64_t GrowingPrice(std::string_view baseKey, std::string_view factorKey, int steps);

/// The tables give most values for level 1, and a factor that each further level adds once.
inline float ValueAtLevel(float baseValue, float levelFactor, int level) {
    return baseValue + levelFactor * static_cast<float>(level - 1);
}

/// The tables give bonuses in percent; the stat table takes fractions.
inline double PercentToFraction(double percent) {
    return percent * 0.01;
}
