#pragma once

#include "tools/playtest/Arguments.h"

class Playthrough;

/// What `expect`, `until` and `if` test.
struct Condition {
    bool holds = false;
    /// What was seen, for the message.
    std::string finding;

    /// Reads all the words as a condition and tests it now.
    static Condition Test(Playthrough& play, Arguments words);

    /// Takes `text OBJECT`, `count OBJECT`, a remembered name or a value's name, and reads it now.
    static std::string TakeReading(Playthrough& play, Arguments& words);
};
