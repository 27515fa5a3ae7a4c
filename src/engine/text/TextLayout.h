#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/TextStyle.h"

class DrawList;

/// Shapes, wraps, measures and draws one UTF-8 text. It works lazily and keeps its results, so setting what is
/// already set costs a comparison, and a new short text allocates nothing. It needs no graphics device, and it
/// notices a change of the fonts' language by itself.
class TextLayout {
public:
    TextLayout();
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;
    ~TextLayout();

    const std::string& text() const;
    void SetText(std::string_view text);
    const TextStyle& style() const;
    void SetStyle(const TextStyle& style);

    /// The size that the text takes at its full font size, wrapped at `maxWidth` when that is above 0.
    Vec2 Measure(float maxWidth = 0) const;
    /// The font size used in a box: smaller than the style's when the text has to shrink.
    float FittedSize(Vec2 box) const;
    /// Whether the text sticks out of a box, after any shrinking. It is drawn whole all the same.
    bool Overflows(Vec2 box) const;
    int LineCount(Vec2 box) const;

    /// Characters without the tags, as TextPaint::visibleCharacters counts them.
    int characterCount() const;
    /// The text without its tags.
    std::string PlainText() const;

    void Draw(DrawList& list, const Affine& transform, const Rect& rect, const TextPaint& paint) const;

private:
    struct Cache;
    std::unique_ptr<Cache> m_Cache;
};
