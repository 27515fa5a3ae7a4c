/*
 * Draws from a spread and reads one from text.
 */
#include "engine/particles/Spread.h"

#include "engine/core/Parse.h"
#include "engine/os/Random.h"

float Spread::Draw(Random& random) const {
    return min == max ? min : random.Range(min, max);
}

void ParseValue(std::string_view text, Spread& spread) {
    const size_t dots = text.find("..");
    spread = Parse<float>(text.substr(0, dots));
    // "3" has set both ends above; "2..5" replaces only the upper one.
    if (dots != std::string_view::npos) spread.max = Parse<float>(text.substr(dots + 2));
}
