/*
 * Turns an ease and a share of the time into a share of the way, and finds an ease by its exact
 * spelling. The curves start at 0 and end at 1, but some leave that range in between.
 */
#include "engine/animation/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Peaks near t = 0.58 at about 1.1; at t = 0 the bracket comes to -1, which gives 0.
float Overshoot(float t) {
    constexpr float k_Tension = 1.70158f;  // Ten percent past the goal.
    const float left = t - 1;
    return 1 + left * left * ((k_Tension + 1) * left + k_Tension);
}

float Ring(float t) {
    constexpr float k_Swings = 3;
    // The factor (1 - t) brings the ringing to nothing at the end, where exp2(-8) alone would
    // leave about 0.004.
    return 1 - std::exp2(-8 * t) * (1 - t) * std::cos(t * k_Swings * 2 * std::numbers::pi_v<float>);
}

float Hop(float t) {
    const auto arc = [t](float middle, float halfWidth, float height) {
        const float across = (t - middle) / halfWidth;
        return 1 - height * (1 - across * across);
    };
    // Neighbouring arcs meet at 1, at t = 0.5 and 0.82; the two hops dip to 0.8 and 0.95.
    if (t < 0.5f) return arc(0, 0.5f, 1);
    return t < 0.82f ? arc(0.66f, 0.16f, 0.2f) : arc(0.91f, 0.09f, 0.05f);
}

}  // namespace

float Eased(Ease ease, float progress) {
    // Step relies on this: it gives 0 all the way and reaches 1 only here.
    if (progress >= 1) return 1;
    const float t = progress;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::In: return t * t * t;
        case Ease::Out: return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::Back: return Overshoot(t);
        case Ease::BackIn: return 1 - Overshoot(1 - t);
        case Ease::Elastic: return Ring(t);
        case Ease::Bounce: return Hop(t);
        case Ease::Step: return 0;
    }
    return t;
}

void ParseValue(std::string_view text, Ease& ease) {
    static constexpr std::pair<std::string_view, Ease> k_Names[] = {
        {"linear", Ease::Linear},   {"smooth", Ease::Smooth}, {"in", Ease::In},
        {"out", Ease::Out},         {"back", Ease::Back},     {"backIn", Ease::BackIn},
        {"elastic", Ease::Elastic}, {"bounce", Ease::Bounce}, {"step", Ease::Step},
    };
    const auto* found = std::ranges::find(k_Names, text, [](const auto& entry) { return entry.first; });
    if (found == std::end(k_Names)) throw std::invalid_argument("unknown ease '" + std::string(text) + "'");
    ease = found->second;
}
