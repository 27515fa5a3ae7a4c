/*
 * Cuts a row of shaped glyphs into lines, filling each one as far as the width allows, and stacks
 * them downwards while the total size grows. A line is a range of glyphs whose end is exclusive,
 * and the next line starts at that end, so no glyph is lost or used twice. Blanks at the end of a
 * line belong to it but do not count in its width.
 */
#include "engine/text/TextLines.h"

#include <algorithm>

namespace {

// In font sizes. They put Play's capitals in the middle of a line, and serve every face so that mixed scripts align.
constexpr float k_LineHeight = 1.2f;
constexpr float k_Ascent = 0.94f;

}  // namespace

void TextLines::Break(const ShapedText& text, const TextStyle& style, float maxWidth) {
    m_Lines.clear();
    m_Size = {0, 0};
    m_CutAWord = false;

    const std::span<const ShapedGlyph> glyphs = text.glyphs();
    for (std::size_t begin = 0; begin < glyphs.size(); begin = m_Lines.back().end) {
        const Line line = TakeLine(glyphs, begin, maxWidth);
        const float fontSize = std::ranges::max(glyphs.subspan(begin, line.end - begin), {}, &ShapedGlyph::size).size;
        Append(line, fontSize, style.lineSpacing);
    }
}

TextLines::Line TextLines::TakeLine(std::span<const ShapedGlyph> glyphs, std::size_t begin, float maxWidth) {
    Line line{.begin = begin, .end = begin};
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (const ShapedGlyph& glyph : glyphs.subspan(begin)) {
        pen += glyph.advance;
        // Blanks may pass the limit. A line takes at least one glyph however narrow the box,
        // without which Break would never end.
        if (!glyph.isSpace && pen > maxWidth && line.end > begin) {
            // With no break to go back to, the line ends inside a word: at a width of 50, three
            // letters of 20 leave two on this line.
            m_CutAWord = m_CutAWord || !atLastBreak;
            return atLastBreak.value_or(line);
        }
        ++line.end;
        if (!glyph.isSpace) {
            line.width = pen;
        }
        // The newline belongs to the line it ends, so one at the very end of the text opens no
        // further line.
        if (glyph.endsLine) {
            break;
        }
        if (glyph.mayBreakAfter) {
            atLastBreak = line;
        }
    }
    return line;
}

void TextLines::Append(Line line, float fontSize, float lineSpacing) {
    const float height = fontSize * k_LineHeight;
    // Line spacing applies from the second line on. At size 20 and a spacing of 1.5, the second
    // line starts at 24 + 12 = 36.
    const float top = m_Lines.empty() ? 0 : m_Size.y + height * (lineSpacing - 1);
    line.baseline = top + fontSize * k_Ascent;
    m_Size = {std::max(m_Size.x, line.width), top + height};
    m_Lines.push_back(line);
}
