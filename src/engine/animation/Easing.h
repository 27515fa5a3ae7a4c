#pragma once

#include <cstdint>
#include <string_view>

/// How a value travels from one key to the next.
enum class Ease : std::uint8_t {
    Linear,
    Smooth,   ///< Starts and ends gently.
    In,       ///< Speeds up: a fall, a blow.
    Out,      ///< Slows down: a throw, a recoil.
    Back,     ///< Overshoots a little and settles.
    BackIn,   ///< Draws back before it sets off.
    Elastic,  ///< Overshoots and rings out.
    Bounce,   ///< Arrives early and hops twice.
    Step,     ///< Holds the old value, then jumps.
};

/// The share of the way covered at the share `progress` (0 to 1) of the time.
float Eased(Ease ease, float progress);

/// Reads an ease as content spells it: "out", "backIn".
void ParseValue(std::string_view text, Ease& ease);
