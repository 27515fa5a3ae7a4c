/*
 * Cuts a list into keys and checks their form and order, but leaves each value as a view into the
 * text, which must therefore outlive the result.
 */
#include "engine/animation/KeyText.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Parse.h"

std::vector<KeyText> ReadKeyList(std::string_view text, Ease defaultEase) {
    std::vector<KeyText> keys;
    for (const std::string_view word : SplitWords(text)) {
        const auto pieces = SplitWords(word, ":");
        if (pieces.size() != 2 && pieces.size() != 3) {
            throw std::invalid_argument(fmt::format("key '{}' is not time:value or time:value:ease", word));
        }
        const float time = Parse<float>(pieces[0]);
        // The first key may not lie before 0; equal times pass, so a value can jump.
        if (time < (keys.empty() ? 0 : keys.back().time)) {
            throw std::invalid_argument(fmt::format("key '{}' goes back in time", word));
        }
        keys.push_back({time, pieces[1], pieces.size() == 3 ? Parse<Ease>(pieces[2]) : defaultEase});
    }
    return keys;
}
