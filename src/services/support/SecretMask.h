#pragma once

#include <string>
#include <string_view>

/// A secret as a panel may show it: every character but the last four hidden, and a short one hidden whole, so that
/// two accounts can be told apart without the key ever being readable on screen, in a picture or in a log.
std::string MaskSecret(std::string_view secret);
