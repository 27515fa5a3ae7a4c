#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/Easing.h"

/// A number that changes over time, written as "time:value[:ease] ...". It holds its ends outside the keys.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Smooth;  ///< How the value arrives here from the key before.
    };

    std::vector<Key> keys;

    /// Reads "0:0 .3:-40:out 1:0". Throws std::invalid_argument on anything else.
    static Curve Parse(std::string_view text, Ease defaultEase = Ease::Smooth);

    /// The value at `time`; `whenEmpty` for a curve without keys.
    float Evaluate(float time, float whenEmpty = 0) const {
        if (keys.empty()) return whenEmpty;
        const Key* to = keys.data();
        if (time < to->time) return to->value;
        if (time >= keys.back().time) return keys.back().value;
        while (to->time <= time) ++to;
        const Key* from = to - 1;
        return from->value + (to->value - from->value) * Eased(to->ease, (time - from->time) / (to->time - from->time));
    }

    float duration() const { return keys.empty() ? 0 : keys.back().time; }
};

/// Lets a component have a curve as a field.
void ParseValue(std::string_view text, Curve& curve);
