/*
 * Turns markup text into anchors, insets, lengths and sizes. Each ParseValue overload picks a form
 * by name or by the number of comma-separated words, then leaves the numbers to Parse. Anchors and
 * sizes with another number of words throw invalid_argument.
 */
#include "engine/ui/Placement.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Parse.h"

namespace {
struct NamedAnchor {
    std::string_view name;
    Anchor anchor;
};

// With equal corners the widget hangs from a point and does not stretch.
constexpr Anchor Point(float x, float y) {
    return {{x, y}, {x, y}};
}

// Fractions count from the bottom left, so y = 1 is the top edge.
const NamedAnchor k_Anchors[] = {
    {"top-left", Point(0, 1)},          {"top", Point(0.5f, 1)},          {"top-right", Point(1, 1)},
    {"left", Point(0, 0.5f)},           {"center", Point(0.5f, 0.5f)},    {"right", Point(1, 0.5f)},
    {"bottom-left", Point(0, 0)},       {"bottom", Point(0.5f, 0)},       {"bottom-right", Point(1, 0)},
    {"fill", {{0, 0}, {1, 1}}},         {"fill-top", {{0, 1}, {1, 1}}},   {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},    {"fill-right", {{1, 0}, {1, 1}}}, {"fill-x", {{0, 0.5f}, {1, 0.5f}}},
    {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
};
}  // namespace

void ParseValue(std::string_view text, Anchor& anchor) {
    for (const NamedAnchor& named : k_Anchors) {
        if (named.name == text) {
            anchor = named.anchor;
            return;
        }
    }
    const size_t count = SplitWords(text, ",").size();
    if (count == 2) {
        anchor.min = anchor.max = Parse<Vec2>(text);
    } else if (count == 4) {
        const Rect corners = Parse<Rect>(text);
        // For example, "0,0,1,0.5" stretches over the lower half of the parent.
        anchor = {corners.min, corners.max};
    } else {
        throw std::invalid_argument(fmt::format(R"("{}" is no anchor: try "top-left", "fill" or "fill-top")", text));
    }
}

void ParseValue(std::string_view text, Insets& insets) {
    if (const auto sides = SplitWords(text, ","); sides.size() == 4) {
        insets = {Parse<float>(sides[0]), Parse<float>(sides[1]), Parse<float>(sides[2]), Parse<float>(sides[3])};
    } else {
        const Vec2 both = Parse<Vec2>(text);
        // "10,20" gives 10 on the left and right, and 20 at the top and bottom.
        insets = {both.x, both.y, both.x, both.y};
    }
}

void ParseValue(std::string_view text, Length& length) {
    length.value = text == "auto" ? Length::k_Auto : Parse<float>(text);
}

void ParseValue(std::string_view text, Extent& extent) {
    const auto sides = SplitWords(text, ",");
    if (sides.empty() || sides.size() > 2) throw std::invalid_argument(fmt::format("\"{}\" is no size", text));
    // With a single word, front and back are the same one, so "50" gives 50 by 50, while "auto,40"
    // gives a width of -1 and a height of 40.
    extent.value = {Parse<Length>(sides.front()).value, Parse<Length>(sides.back()).value};
}
