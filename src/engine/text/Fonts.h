#pragma once

#include <string>
#include <string_view>

class FontFace;

/// The typefaces of all text: Play, with Noto Sans CJK behind it for the characters that Play lacks.
class Fonts {
public:
    /// "en", "ko", "ja", "zh", "zt" (traditional Chinese), "fr" or "es". Picks the regional forms of Chinese
    /// characters and the rules for breaking lines.
    static void SetLanguage(std::string_view code);
    static const std::string& language();
    /// Goes up with every change of language, so that a layout knows when it is stale.
    static int revision();

    /// The face that draws a character. A font file is opened when it is first needed.
    static const FontFace& FaceFor(char32_t character, bool bold);

    static bool HasGlyph(char32_t character);
    /// The characters of a UTF-8 text that no font can draw.
    static std::string MissingGlyphs(std::string_view text);
};
