/*
 * Turns a shaped glyph into one textured quad. The constructor works out how many atlas pixels a
 * unit of text gets and whether the text is unscaled and upright on the screen; Draw then chooses
 * a rendering, finds it in the glyph atlas and places its quad. The pen keeps references to the
 * list and the transform, so both must outlive it.
 */
#include "engine/text/GlyphPen.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/View.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/ShapedText.h"

namespace {

constexpr float k_Steps = GlyphRendering::k_Steps;
constexpr float k_LargestPixelSize = 256;
/// Below this size, rounding each letter to a whole pixel makes the gaps between them visibly uneven.
constexpr float k_FinePlacingSize = 36;

/// The next half power of two, leaning to the larger.
float RoundedScale(float scale) {
    // Works in half steps of the logarithm: a scale of 1.1 stays at 1, while 1.2 goes up to about
    // 1.41. The lower bound keeps the logarithm finite for a scale of 0.
    return std::exp2(std::ceil(std::log2(std::max(scale, 1e-4f)) * 2 - 0.3f) / 2);
}

}  // namespace

GlyphPen::GlyphPen(DrawList& list, const Affine& transform, float shrink)
    : m_List(list), m_Transform(transform), m_Shrink(shrink) {
    const Affine toScreen = list.toScreen() * transform;
    const Vec2 right = toScreen.Direction({1, 0});
    const Vec2 up = toScreen.Direction({0, 1});
    // A pure shift passes this test; turned, mirrored or scaled text fails. Where it passes,
    // RoundedScale gives exactly 1, so the origin below is in true device pixels.
    m_OnPixels = glm::distance(right, Vec2(1, 0)) < 1e-3f && glm::distance(up, Vec2(0, 1)) < 1e-3f;
    m_Density = View::pixelsPerUnit() * RoundedScale(std::max(glm::length(right), glm::length(up)));
    m_OriginPixel = toScreen.Point({0, 0}) * m_Density;
}

void GlyphPen::Draw(const ShapedGlyph& glyph, Vec2 pen, bool italic, Color color, float outlineWidth) const {
    const float size = glyph.size * m_Shrink;
    const float pixelSize = std::clamp(size * m_Density, 1.0f, k_LargestPixelSize);
    // Taken from the clamped size, so the quad keeps its full extent. At one pixel to a unit, a
    // glyph of size 600 is painted at 256 and magnified.
    const float density = pixelSize / size;
    GlyphRendering rendering{
        .glyph = glyph.id,
        .size = static_cast<std::uint16_t>(std::lround(pixelSize * k_Steps)),
        .outline = static_cast<std::uint8_t>(std::min(std::lround(outlineWidth * density * k_Steps), 255L)),
        .italic = italic};

    if (m_OnPixels) {
        Vec2 pixel = m_OriginPixel + pen * m_Density;
        if (pixelSize < k_FinePlacingSize && !glyph.face->isIdeographic()) {
            // Splits the position into a whole pixel and a half that is painted into the glyph:
            // 10.3 becomes pixel 10 with a shift of half a pixel, and 10.8 becomes pixel 11 with
            // none.
            const float halves = std::round(pixel.x * 2);
            pixel.x = std::floor(halves / 2);
            rendering.shift = static_cast<std::uint8_t>((halves / 2 - pixel.x) * k_Steps);
        }
        pen = (glm::round(pixel) - m_OriginPixel) / m_Density;
    }

    const GlyphAtlas::Entry entry = GlyphAtlas::Instance().Find(*glyph.face, rendering);
    if (!entry.page) {
        return;
    }
    // Takes fractions of the entry with y down, as in the page; the text's y goes up, hence the
    // minus sign.
    const auto corner = [&](float x, float y) {
        const Vec2 inside = Vec2(x, y) * entry.size;
        return DrawList::Corner{pen + (entry.offset + Vec2(inside.x, -inside.y)) / density, entry.texel + inside,
                                color};
    };
    m_List.AddQuad(entry.page, m_Transform, {corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)});
}
