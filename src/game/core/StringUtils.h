#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/TextFormat.h"

/// The text of that id in the current language; the empty text until the tables are loaded.
std::string ToGameText(std::string_view id);

/// The text of that id with its placeholders filled.
template <class... Arguments>
std::string FormatGameText(std::string_view id, const Arguments&... arguments) {
    return Format(ToGameText(id), arguments...);
}

/// Resolves the postposition markers of a text when the language is Korean.
std::string SetHangulPostPosition(std::string_view text);

/// The pieces between the separators, empty ones too. They are views of the text.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
// Letter case is that of ASCII, which is all that ids use.
std::string ToLower(std::string_view text);
std::string ToUpperFirstLetter(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// The shortest text that reads back as the same value, with a point in every locale.
std::string DoubleToString(double value);
/// Gives 0 for the empty text and throws std::invalid_argument for anything else that is no number.
double StringToDouble(std::string_view text);

std::string Utf8ToBase64(std::string_view bytes);
/// Throws std::invalid_argument for a text that is not Base64.
std::string Base64ToBytes(std::string_view text);
