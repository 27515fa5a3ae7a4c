/*
 * Builds a curve from key text, with plain numbers as values.
 */
#include "engine/animation/Curve.h"

#include "engine/animation/KeyText.h"
#include "engine/core/Parse.h"

Curve Curve::Parse(std::string_view text, Ease defaultEase) {
    Curve curve;
    for (const KeyText& key : ReadKeyList(text, defaultEase)) {
        // The leading `::` is needed because Curve::Parse hides the global template here.
        curve.keys.push_back({key.time, ::Parse<float>(key.value), key.ease});
    }
    return curve;
}

void ParseValue(std::string_view text, Curve& curve) {
    curve = Curve::Parse(text);
}
