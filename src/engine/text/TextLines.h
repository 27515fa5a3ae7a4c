#pragma once

#include "engine/text/ShapedText.h"

/// A shaped text broken into lines, measured at the text's full size.
class TextLines {
public:
    struct Line {
        /// Indices of its glyphs.
        std::size_t begin = 0;
        std::size_t end = 0;
        /// Without the spaces at its end.
        float width = 0;
        /// Down from the top of the text.
        float baseline = 0;
    };

    void Break(const ShapedText& text, const TextStyle& style, float maxWidth);

    std::span<const Line> lines() const { return m_Lines; }
    Vec2 size() const { return m_Size; }
    /// Whether a word was longer than a line and had to be cut.
    bool cutAWord() const { return m_CutAWord; }

private:
    Line TakeLine(std::span<const ShapedGlyph> glyphs, std::size_t begin, float maxWidth);
    void Append(Line line, float fontSize, float lineSpacing);

    std::vector<Line> m_Lines;
    Vec2 m_Size{0, 0};
    bool m_CutAWord = false;
};
