#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/Easing.h"

/// One "time:value[:ease]" of a key list. What the value means is up to the reader.
struct KeyText {
    float time = 0;
    std::string_view value;
    Ease ease = Ease::Smooth;
};

/// Throws std::invalid_argument with a message meant for the author of the content.
std::vector<KeyText> ReadKeyList(std::string_view text, Ease defaultEase);
