/*
 * Parses a text into characters and formats, cuts it into runs of one face and one size, and has
 * HarfBuzz turn each run into glyphs at the end of one row. If the style wraps, a last pass marks
 * the glyphs after which a line may end, by the library's rules and a few stricter ones. Every
 * glyph keeps the index of its character in the whole text, which links it to its format and to
 * the breaks. The HarfBuzz buffer and the list of breaks are static and shared by all objects, so
 * two texts must not be shaped at the same time.
 */
#include "engine/text/ShapedText.h"

#include <memory>
#include <string_view>

#include <hb.h>
#include <linebreak.h>

#include "engine/text/FontFace.h"
#include "engine/text/Fonts.h"

namespace {

/// One glyph to a character, so that a typewriter reveals letters singly.
constexpr hb_feature_t k_NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

hb_buffer_t* EmptyBuffer() {
    static const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                                   hb_buffer_destroy);
    // Keeps the memory for the next run but drops the glyphs, the direction, the script and the
    // language. Results must be copied out before the next call.
    hb_buffer_clear_contents(buffer.get());
    return buffer.get();
}

const char* BreakingRules() {
    const std::string& language = Fonts::language();
    // "zt" is a code of this engine's own, so the library gets the one it knows for Chinese.
    return language == "zt" ? "zh" : language.c_str();
}

bool IsHangul(char32_t character) {
    // The block of whole Hangul syllables; single jamo lie outside it.
    return character >= 0xAC00 && character <= 0xD7A3;
}

bool IsSpace(char32_t character) {
    return character == ' ' || character == '\n' || character == 0x3000;
}

/// Korean is written with spaces, and reads best when broken only there.
bool SplitsKoreanWord(char32_t before, char32_t after) {
    // One Hangul neighbour is enough, so a Latin word with a Korean particle attached stays in one
    // piece.
    return !IsSpace(before) && (IsHangul(before) || IsHangul(after));
}

/// A small kana or a long-vowel mark belongs to the syllable before it.
bool ContinuesSyllable(char32_t character) {
    return std::u32string_view(U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー").find(character) !=
           std::u32string_view::npos;
}

bool IsLatinLetter(char32_t character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

/// A number keeps its unit, "20.25 K" or "3 m": no break at a blank between a digit and a word of one or two letters.
bool SplitsNumberFromUnit(std::u32string_view characters, std::size_t next) {
    // The break in question lies just before next, so the blank is one back and the digit two
    // back.
    if (next < 2 || characters[next - 1] != ' ' || characters[next - 2] < '0' || characters[next - 2] > '9') {
        return false;
    }
    std::size_t end = next;
    while (end < characters.size() && IsLatinLetter(characters[end])) {
        ++end;
    }
    // In "3 m" the word has one letter and the break is refused; in "3 gold" it has four and the
    // break stands. Without any letter, as in "3 +", it stands too.
    return end > next && end - next <= 2;
}

}  // namespace

void ShapedText::Shape(std::string_view text, const TextStyle& style) {
    m_Source.Parse(text, style);
    m_Glyphs.clear();

    const std::u32string& characters = m_Source.characters();
    const auto faceAt = [&](std::size_t index) {
        return &Fonts::FaceFor(characters[index], m_Source.format(index).bold);
    };
    for (std::size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        const FontFace* face = faceAt(begin);
        const float size = m_Source.format(begin).size;
        // Takes at least one character, so the outer loop always moves on. Bold splits a run
        // through the face it selects; italics and colour do not, since they are applied when
        // drawing.
        do {
            ++end;
        } while (end < characters.size() && faceAt(end) == face && m_Source.format(end).size == size);
        ShapeRun(*face, begin, end);
    }
    if (style.wrap) {
        MarkBreaks();
    }
}

void ShapedText::ShapeRun(const FontFace& face, std::size_t begin, std::size_t end) {
    const std::u32string& characters = m_Source.characters();
    hb_buffer_t* buffer = EmptyBuffer();
    // Passes the whole text and marks the run within it. HarfBuzz then sees the neighbours as
    // context and counts its clusters from the start of the text, not of the run.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(characters.data()),
                        static_cast<int>(characters.size()), begin, static_cast<int>(end - begin));
    // The face already is the regional one; the machine's own locale must not pick other forms.
    static const hb_language_t k_Undetermined = hb_language_from_string("und", -1);
    hb_buffer_set_language(buffer, k_Undetermined);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Fills in only what is still unset, here the script, so it must follow the two calls above.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face.shaper(), buffer, &k_NoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float size = m_Source.format(begin).size;
    // Turns font units into units of text: at 1000 units to the em and a size of 20, an advance of
    // 500 becomes 10.
    const float scale = size / face.unitsPerEm();
    for (unsigned i = 0; i < count; ++i) {
        const char32_t character = characters[infos[i].cluster];
        // After shaping, codepoint holds the index of a glyph in the font and no longer a
        // character.
        m_Glyphs.push_back({.face = &face,
                            .id = static_cast<std::uint16_t>(infos[i].codepoint),
                            .character = infos[i].cluster,
                            .size = size,
                            .advance = static_cast<float>(positions[i].x_advance) * scale,
                            .offset = Vec2(positions[i].x_offset, positions[i].y_offset) * scale,
                            .isSpace = IsSpace(character),
                            .endsLine = character == '\n'});
    }
}

void ShapedText::MarkBreaks() {
    const std::u32string& characters = m_Source.characters();
    static std::string breaks;
    breaks.resize(characters.size());
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(characters.data()), characters.size(), BreakingRules(),
                         breaks.data());

    // The last glyph has no successor and keeps false, which does no harm as the row ends there.
    for (std::size_t i = 0; i + 1 < m_Glyphs.size(); ++i) {
        const std::uint32_t next = m_Glyphs[i + 1].character;
        // The library's answer for a character concerns the place after it, so the one just before
        // the next glyph counts, even if this glyph draws several. The first test refuses a break
        // between glyphs of the same character and keeps next - 1 from going below 0. Forced
        // breaks have another value and are handled through endsLine.
        m_Glyphs[i].mayBreakAfter = next > m_Glyphs[i].character && breaks[next - 1] == LINEBREAK_ALLOWBREAK &&
                                    !SplitsKoreanWord(characters[next - 1], characters[next]) &&
                                    !SplitsNumberFromUnit(characters, next) && !ContinuesSyllable(characters[next]);
    }
}
