/*
 * Picks a face for each character: Play first, then the Noto CJK fallback, whose face follows the
 * region of the current language. Faces are opened on first use and kept, so returned references
 * stay valid after SetLanguage. The revision moves with the language, which lets a choice made
 * earlier be recognised as out of date.
 */
#include "engine/text/Fonts.h"

#include <array>
#include <optional>

#include <fmt/format.h>

#include "engine/text/FontFace.h"
#include "engine/text/Utf8.h"

namespace {

constexpr std::string_view k_FontFolder = "/usr/share/fonts";

/// In the order of the faces in the Noto collection.
enum Region { Japan, Korea, Mainland, Taiwan, RegionCount };

std::string g_Language = "en";
Region g_Region = Mainland;
int g_Revision = 0;

Region RegionOf(std::string_view language) {
    if (language == "ja") {
        return Japan;
    }
    if (language == "ko") {
        return Korea;
    }
    return language == "zt" ? Taiwan : Mainland;
}

const char* WeightName(bool bold) {
    return bold ? "Bold" : "Regular";
}

const FontFace& MainFace(bool bold) {
    static std::array<std::optional<FontFace>, 2> faces;
    std::optional<FontFace>& face = faces[bold ? 1 : 0];
    if (!face) {
        face.emplace(fmt::format("{}/truetype/play/Play-{}.ttf", k_FontFolder, WeightName(bold)), 0, false);
    }
    return *face;
}

const FontFace& FallbackFace(bool bold) {
    static std::array<std::array<std::optional<FontFace>, 2>, RegionCount> faces;
    std::optional<FontFace>& face = faces[g_Region][bold ? 1 : 0];
    if (!face) {
        // The region's number doubles as the index of the face in the collection file.
        face.emplace(fmt::format("{}/opentype/noto/NotoSansCJK-{}.ttc", k_FontFolder, WeightName(bold)), g_Region,
                     true);
    }
    return *face;
}

}  // namespace

void Fonts::SetLanguage(std::string_view code) {
    // Setting the same code again leaves the revision alone.
    if (code != g_Language) {
        g_Language = code;
        g_Region = RegionOf(code);
        ++g_Revision;
    }
}

const std::string& Fonts::language() {
    return g_Language;
}

int Fonts::revision() {
    return g_Revision;
}

const FontFace& Fonts::FaceFor(char32_t character, bool bold) {
    const FontFace& face = MainFace(bold);
    // ASCII skips the lookup; the fallback is returned even when it lacks the character too.
    return character < 0x80 || face.Has(character) ? face : FallbackFace(bold);
}

bool Fonts::HasGlyph(char32_t character) {
    return character == '\n' || FaceFor(character, false).Has(character);
}

std::string Fonts::MissingGlyphs(std::string_view text) {
    std::string missing;
    while (!text.empty()) {
        // Taking a character shortens `text`, which ends the loop; a repeated character is listed
        // each time.
        if (const char32_t character = TakeUtf8Character(text); !HasGlyph(character)) {
            AppendUtf8(missing, character);
        }
    }
    return missing;
}
