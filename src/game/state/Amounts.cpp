/*
 * Turns prices computed as doubles into 64-bit integers that saturate.
 */
#include "game/state/Amounts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/tables/GameData.h"

int64_t TruncateAmount(double amount) {
    constexpr double k_Limit = 0x1p63;
    // The negated test also catches NaN, which then gives the maximum instead of reaching the
    // cast.
    if (!(amount < k_Limit)) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(std::max(amount, -k_Limit));
}

int64_t GrowingPrice(std::string_view baseKey, std::string_view factorKey, int steps) {
    return TruncateAmount(GameData::Constant(baseKey) * std::pow(GameData::Constant(factorKey), steps));
}
