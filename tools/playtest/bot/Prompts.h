#pragma once

#include <optional>

#include "engine/core/Math.h"

class Finger;

/// Answers whatever waits for the player, the way one would who reads it and watches no ad. Each makes at most one
/// move, and says whether it did.
struct Prompts {
    static bool LeaveTitle(Finger& finger);
    /// Turns the page of a box that holds up the game.
    static bool ReadDialogue(Finger& finger);
    /// Where the tutorial's arrow points, if one is on show.
    static std::optional<Vec2> PointedSpot();
    static bool FollowPointer(Finger& finger);
    /// Taps where a popup points with a pointer of its own.
    static bool FollowPopupPointer(Finger& finger);
    /// Takes what a popup offers for coins or for nothing, and then closes it. The city's list is left alone.
    static bool AnswerPopup(Finger& finger);
};
