#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Turns a cloud payload into printable text that casual editing cannot alter unnoticed. The key ships with the game,
/// so this guards against damage and idle tampering, not against a determined player.
std::string Scramble(std::string_view text, std::string_view key);

/// Nothing when the text was changed, cut short or scrambled with another key.
std::optional<std::string> Unscramble(std::string_view scrambled, std::string_view key);
