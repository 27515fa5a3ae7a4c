#pragma once

#include <cstdint>
#include <span>

#include "engine/text/RichText.h"

class FontFace;

/// A glyph with its measures at the text's full size.
struct ShapedGlyph {
    const FontFace* face = nullptr;
    std::uint16_t id = 0;
    /// The first of the characters that it draws.
    std::uint32_t character = 0;
    float size = 0;
    float advance = 0;
    Vec2 offset{0, 0};
    bool isSpace = false;
    bool endsLine = false;
    bool mayBreakAfter = false;
};

/// A text as one long row of glyphs, with the places where it may be broken into lines.
class ShapedText {
public:
    void Shape(std::string_view text, const TextStyle& style);

    const RichText& source() const { return m_Source; }
    std::span<const ShapedGlyph> glyphs() const { return m_Glyphs; }

private:
    void ShapeRun(const FontFace& face, std::size_t begin, std::size_t end);
    void MarkBreaks();

    RichText m_Source;
    std::vector<ShapedGlyph> m_Glyphs;
};
