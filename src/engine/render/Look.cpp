/*
 * Reads a look from comma-separated clauses, lays one look over another, and turns hue, saturation
 * and value into a matrix. Clauses apply from left to right onto a default look, so a later one
 * wins where two set the same field.
 */
#include "engine/render/Look.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Parse.h"

namespace {

constexpr Vec3 k_Luminance(0.299f, 0.587f, 0.114f);

void ApplyClause(std::string_view clause, Look& look) {
    const std::vector<std::string_view> words = SplitWords(clause);
    // The number of values must match too: "hue" alone or "grey 1" ends in the error below.
    const auto is = [&](std::string_view name, std::size_t values) {
        return words.front() == name && words.size() == values + 1;
    };
    if (is("grey", 0)) {
        look.saturation = 0;
    } else if (is("hue", 1)) {
        ParseValue(words[1], look.hue);
    } else if (is("saturation", 1)) {
        ParseValue(words[1], look.saturation);
    } else if (is("value", 1)) {
        ParseValue(words[1], look.value);
    } else if (is("silhouette", 1)) {
        ParseValue(words[1], look.fill);
    } else if (is("outline", 2)) {
        ParseValue(words[1], look.outlineColor);
        ParseValue(words[2], look.outlineWidth);
    } else if (!is("none", 0)) {
        throw std::invalid_argument(
            fmt::format("\"{}\" is not a look (none, grey, hue DEGREES, saturation FACTOR, "
                        "value FACTOR, silhouette COLOUR, outline COLOUR WIDTH)",
                        clause));
    }
}

}  // namespace

Look Look::Under(const Look& outer) const {
    // Colour and width come from the same look, so an outer outline never borrows the inner one's
    // colour.
    const Look& outlined = outer.outlineWidth > 0 ? outer : *this;
    // Hues add without wrapping, since 400 degrees points the same way as 40. Factors multiply, so
    // grey on either side stays grey. An outer fill replaces the inner one even when it is half
    // transparent.
    return {.hue = hue + outer.hue,
            .saturation = saturation * outer.saturation,
            .value = value * outer.value,
            .fill = outer.fill.a > 0 ? outer.fill : fill,
            .outlineColor = outlined.outlineColor,
            .outlineWidth = outlined.outlineWidth};
}

glm::mat3 Look::ColorMatrix() const {
    // Changing the hue is turning the colour cube about its grey diagonal.
    const Vec2 turn = DirectionOf(hue);
    // At 120 degrees the direction is about (-0.5, 0.866), so shared and across are both 0.5 and
    // the first column becomes (0, 1, 0): red turns to green. Each row sums to 1, which leaves
    // greys unchanged.
    const float shared = (1 - turn.x) / 3;
    const float across = turn.y / std::sqrt(3.0f);
    const Vec3 red(turn.x + shared, shared + across, shared - across);
    const glm::mat3 turned(red, Vec3(red.z, red.x, red.y), Vec3(red.y, red.z, red.x));

    const glm::mat3 grey = glm::outerProduct(Vec3(1), k_Luminance);
    // The hue is turned first, then blended with its grey: saturation 0 leaves only the grey, and
    // above 1 moves colours away from it.
    return (grey * (1 - saturation) + glm::mat3(saturation)) * turned * value;
}

void ParseValue(std::string_view text, Look& look) {
    look = {};
    for (const std::string_view clause : SplitWords(text, ",")) ApplyClause(clause, look);
}
