#pragma once

#include <string>
#include <string_view>

/// Removes the first character from a text that is not empty and gives it; U+FFFD for a byte that starts none.
char32_t TakeUtf8Character(std::string_view& text);
void AppendUtf8(std::string& text, char32_t character);
