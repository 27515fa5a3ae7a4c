#include "game/state/Guid.h"

#include <fmt/format.h>

#include "engine/os/Random.h"
#include "game/core/DateTime.h"

std::string NewGuid() {
    // The clock keeps identifiers apart when a seeded game is restarted and draws the same numbers again.
    const uint64_t high = Random::Game().Next() ^ static_cast<uint64_t>(DateTime::UtcNow().ticks());
    std::string text = fmt::format("{:016x}{:016x}", high, Random::Game().Next());
    for (const size_t position : {20, 16, 12, 8}) text.insert(position, 1, '-');
    return text;
}
