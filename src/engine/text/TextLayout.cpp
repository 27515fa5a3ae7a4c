/*
 * Holds a text with its style and works out the rest on demand: first the glyphs, then lines and
 * shrinking for a box, then up to three coats of drawing. A setter merely marks the glyphs as
 * stale; the next query shapes them again and drops the fit and the measurement that rested on
 * them. One box and one measured width are remembered, so asking for two boxes in turn breaks the
 * lines each time. The const methods fill this cache too, and Measure uses a static helper, so
 * layouts must not be used from several threads at once.
 */
#include "engine/text/TextLayout.h"

#include <limits>

#include "engine/render/DrawList.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphPen.h"
#include "engine/text/TextLines.h"
#include "engine/text/Utf8.h"

namespace {

constexpr float k_Unlimited = std::numeric_limits<float>::infinity();
/// A box made from a measurement must hold its text despite rounding.
constexpr float k_Tolerance = 0.01f;
/// In font sizes: the air above and below the letters, which a box need not make room for.
constexpr float k_Leading = 0.2f;

/// 0 for the first of three alignments, 1 for the last.
template <typename Align>
float ShareOf(Align align) {
    // Multiplied by the space left over: with 30 units free, the three alignments start at 0, 15
    // and 30.
    return static_cast<float>(align) / 2;
}

}  // namespace

struct TextLayout::Cache {
    /// The text as it sits in one box. The lines are at full size, broken for a box as much larger as `shrink` is
    /// small.
    struct Fit {
        Vec2 box{0, 0};
        float shrink = 1;
        bool overflows = false;
    };
    struct Measurement {
        float maxWidth = 0;
        Vec2 size{0, 0};
    };
    /// One of the copies that make up a text: the shadow, the outline or the letters.
    struct Coat {
        Vec2 offset{0, 0};
        float outlineWidth = 0;
        std::optional<Color> color;
    };

    const ShapedText& Shaped();
    const Fit& FitInto(Vec2 box);
    bool TrySize(Vec2 box, float size);
    void DrawCoat(const GlyphPen& pen, const Rect& rect, const TextPaint& paint, const Coat& coat) const;

    std::string text;
    TextStyle style;
    // Empty after a change of text or style, and thus unequal to every revision.
    std::optional<int> shapedForRevision;
    ShapedText shaped;
    // As long as fit is set, these are the breaks that belong to it; TrySize replaces both
    // together.
    TextLines lines;
    std::optional<Fit> fit;
    std::optional<Measurement> measurement;
};

const ShapedText& TextLayout::Cache::Shaped() {
    if (shapedForRevision != Fonts::revision()) {
        shaped.Shape(text, style);
        shapedForRevision = Fonts::revision();
        fit.reset();
        measurement.reset();
    }
    return shaped;
}

const TextLayout::Cache::Fit& TextLayout::Cache::FitInto(Vec2 box) {
    // Must come before the test of fit, since it may drop it.
    Shaped();
    if (!fit || fit->box != box) {
        // A minimum of 0 turns shrinking off, and one above the style's size counts as that size.
        const float smallest = style.minSize > 0 ? std::min(style.minSize, style.size) : style.size;
        float size = style.size;
        // Goes down in whole steps and ends on the minimum itself: from 15 with a minimum of 12.5
        // it tries 15, 14, 13 and 12.5. The last try stays in the cache even if it does not fit.
        while (!TrySize(box, size) && size > smallest) {
            size = std::max(size - 1, smallest);
        }
    }
    return *fit;
}

bool TextLayout::Cache::TrySize(Vec2 box, float size) {
    const float shrink = style.size > 0 ? size / style.size : 1;
    // The box grows instead of the glyphs shrinking, so nothing has to be shaped again: for size
    // 10 in a style of 20, a box of 100 by 40 gives room for 200 by 80.
    const Vec2 room = box / shrink + k_Tolerance;
    lines.Break(shaped, style, style.wrap && box.x > 0 ? room.x : k_Unlimited);
    // At size 20 a single line is 24 high but needs only 20 here, as the leading is let off.
    fit = {box, shrink, lines.size().x > room.x || lines.size().y - style.size * k_Leading > room.y};
    // A word cut in two makes FitInto try a smaller size, yet does not count as overflowing if it
    // remains at the smallest.
    return !fit->overflows && !lines.cutAWord();
}

void TextLayout::Cache::DrawCoat(const GlyphPen& pen, const Rect& rect, const TextPaint& paint,
                                 const Coat& coat) const {
    const float shrink = fit->shrink;
    // The y axis goes up, so lines are laid from the top edge downwards. Text taller than the box
    // makes the free space negative, and when centred it sticks out equally above and below.
    const float top = rect.max.y - (rect.Size().y - lines.size().y * shrink) * ShareOf(style.verticalAlign);
    for (const TextLines::Line& line : lines.lines()) {
        const float left = rect.min.x + (rect.Size().x - line.width * shrink) * ShareOf(style.align);
        Vec2 position = Vec2(left, top - line.baseline * shrink) + coat.offset;
        for (const ShapedGlyph& glyph : shaped.glyphs().subspan(line.begin, line.end - line.begin)) {
            // A negative count shows everything. Glyphs come in the order of their characters, so
            // the first hidden one ends the coat. The lines were broken for the whole text, so
            // letters do not move while more of them appear.
            if (paint.visibleCharacters >= 0 && std::cmp_greater_equal(glyph.character, paint.visibleCharacters)) {
                return;
            }
            if (!glyph.isSpace) {
                const CharacterFormat& format = shaped.source().format(glyph.character);
                // The coat's colour goes first, then the tag's, then the paint's. The last already
                // has its own opacity and is not faded twice; an outline of opacity 0.8 on text of
                // 0.5 comes out at 0.4.
                Color color = coat.color.value_or(format.color.value_or(paint.color));
                // The text's own opacity also fades its tagged colours, its outline and its shadow.
                color.a *= coat.color || format.color ? paint.color.a : 1;
                pen.Draw(glyph, position + glyph.offset * shrink, format.italic, color, coat.outlineWidth);
            }
            position.x += glyph.advance * shrink;
        }
    }
}

TextLayout::TextLayout() : m_Cache(std::make_unique<Cache>()) {}
// A layout that was moved from has no cache left, so it may only be assigned to or destroyed.
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;
// Defined here because destroying the cache needs its complete type.
TextLayout::~TextLayout() = default;

const std::string& TextLayout::text() const {
    return m_Cache->text;
}

void TextLayout::SetText(std::string_view text) {
    if (text != m_Cache->text) {
        m_Cache->text = text;
        m_Cache->shapedForRevision.reset();
    }
}

const TextStyle& TextLayout::style() const {
    return m_Cache->style;
}

void TextLayout::SetStyle(const TextStyle& style) {
    if (style != m_Cache->style) {
        m_Cache->style = style;
        m_Cache->shapedForRevision.reset();
    }
}

Vec2 TextLayout::Measure(float maxWidth) const {
    Cache& cache = *m_Cache;
    const ShapedText& shaped = cache.Shaped();
    if (!cache.measurement || cache.measurement->maxWidth != maxWidth) {
        // Separate from the cache's own lines, which must go on matching the fitted box. Being
        // static, it keeps its memory from one call to the next.
        static TextLines lines;
        lines.Break(shaped, cache.style, cache.style.wrap && maxWidth > 0 ? maxWidth + k_Tolerance : k_Unlimited);
        cache.measurement = {maxWidth, lines.size()};
    }
    return cache.measurement->size;
}

float TextLayout::FittedSize(Vec2 box) const {
    return m_Cache->style.size * m_Cache->FitInto(box).shrink;
}

bool TextLayout::Overflows(Vec2 box) const {
    return m_Cache->FitInto(box).overflows;
}

int TextLayout::LineCount(Vec2 box) const {
    // Called for its effect: it leaves the lines broken for this box.
    m_Cache->FitInto(box);
    return static_cast<int>(m_Cache->lines.lines().size());
}

int TextLayout::characterCount() const {
    return static_cast<int>(m_Cache->Shaped().source().characters().size());
}

std::string TextLayout::PlainText() const {
    std::string plain;
    for (const char32_t character : m_Cache->Shaped().source().characters()) {
        AppendUtf8(plain, character);
    }
    return plain;
}

void TextLayout::Draw(DrawList& list, const Affine& transform, const Rect& rect, const TextPaint& paint) const {
    Cache& cache = *m_Cache;
    // A font size of 0 stops here, before GlyphPen would divide by it.
    if (cache.text.empty() || paint.color.a <= 0 || cache.style.size <= 0) {
        return;
    }
    const Cache::Fit& fit = cache.FitInto(rect.Size());
    const Vec2 margin = glm::max(cache.lines.size() * fit.shrink - rect.Size(), 0.0f) + cache.style.size;
    if (!list.IsVisible(transform, {rect.min - margin, rect.max + margin})) {
        return;
    }

    const GlyphPen pen(list, transform, fit.shrink);
    // Each coat goes over the whole text before the next begins, so the outline of one letter does
    // not cover its neighbour. The shadow takes the outline's width as well and so has the shape
    // of the outlined text.
    if (paint.shadowOffset != Vec2(0, 0)) {
        cache.DrawCoat(pen, rect, paint, {paint.shadowOffset, paint.outlineWidth, paint.shadowColor});
    }
    if (paint.outlineWidth > 0) {
        cache.DrawCoat(pen, rect, paint, {.outlineWidth = paint.outlineWidth, .color = paint.outlineColor});
    }
    cache.DrawCoat(pen, rect, paint, {});
}
