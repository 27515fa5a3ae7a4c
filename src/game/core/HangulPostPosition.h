#pragma once

#include <string>
#include <string_view>

/// Chooses between the two forms of a Korean postposition by the word in front of it.
struct HangulPostPosition {
    /// Replaces each marker, such as `\\p[을/를]`: the first form follows a final consonant, the second a vowel, and
    /// both are written out after a word whose sound is unknown.
    static std::string StartProcess(std::string_view srcString);
};
