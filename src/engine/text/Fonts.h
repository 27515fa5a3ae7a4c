#pragma once

#include <string>
#include <string_view>

/// The typefaces of all text: Play, with Noto Sans CJK behind it for the characters that Play lacks.
class Fonts {
public:
    /// "en", "ko", "ja", "zh", "zt" (traditional Chinese), "fr" or "es". Picks the regional forms of Chinese
    /// characters and the rules for breaking lines.
    static void SetLanguage(std::string_view code);
    static const std::string& language();

    static bool HasGlyph(char32_t character);
    /// The characters of a UTF-8 text that no font can draw.
    static std::string MissingGlyphs(std::string_view text);
};
