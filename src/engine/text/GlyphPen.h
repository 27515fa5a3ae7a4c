#pragma once

#include "engine/core/Math.h"

class DrawList;
struct ShapedGlyph;

/// Draws glyphs under one transform. Upright text at its natural size lands exactly on device pixels; text that is
/// scaled or turned comes from the nearest of a few sizes, so that an animation does not fill the glyph atlas.
class GlyphPen {
public:
    /// `shrink` multiplies the glyphs' own sizes.
    GlyphPen(DrawList& list, const Affine& transform, float shrink);

    void Draw(const ShapedGlyph& glyph, Vec2 pen, bool italic, Color color, float outlineWidth) const;

private:
    DrawList& m_List;
    const Affine& m_Transform;
    float m_Shrink;
    /// Atlas pixels to one unit of the text.
    float m_Density = 1;
    bool m_OnPixels = false;
    Vec2 m_OriginPixel{0, 0};
};
