/*
 * Breaks sprites, bars, dials, tilings and spheres into quads for AddQuad, with AddPatch as the
 * common way for pieces of a sprite. Fills work by setting cut lines, drawing the whole shape and
 * clearing the lines. The cuts and the flags for opaque and reserved batches lie outside the state
 * that a Scope restores, so each method that sets them must also reset them before it returns.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace {

/// A mistaken tile size must not ask for millions of quads.
constexpr float k_MaxTilesAcross = 128;

/// The corners of `rect`, showing the atlas from `bottomLeft` to `topRight`.
std::array<DrawList::Corner, 4> CornersOf(const Rect& rect, Vec2 bottomLeft, Vec2 topRight, Color color) {
    // Anticlockwise from the bottom-left; AddGradient relies on the last two being the top ones.
    return {{{rect.min, bottomLeft, color},
             {{rect.max.x, rect.min.y}, {topRight.x, bottomLeft.y}, color},
             {rect.max, topRight, color},
             {{rect.min.x, rect.max.y}, {bottomLeft.x, topRight.y}, color}}};
}

/// The four edges of three slices. Borders that are too wide for the length give way together.
std::array<float, 4> SliceEdges(float from, float to, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    // Borders of 20 and 40 on a length of 30 are halved, giving the edges 0, 10, 10, 30 and an
    // empty middle slice.
    const float share = borders > to - from && borders > 0 ? (to - from) / borders : 1;
    return {from, from + firstBorder * share, to - lastBorder * share, to};
}

// In radians, anticlockwise from the right; Bottom is the default case.
float StartAngle(Fill::Origin origin) {
    switch (origin) {
        case Fill::Origin::Right: return 0;
        case Fill::Origin::Top: return k_Pi / 2;
        case Fill::Origin::Left: return k_Pi;
        default: return -k_Pi / 2;
    }
}

}  // namespace

void DrawList::AddSprite(const Sprite& sprite, const Affine& transform, const Rect& rect, Color color) {
    if (m_State.look.outlineWidth > 0) {
        AddOutlined(sprite, transform, rect, color);
    } else {
        AddPatch(sprite, transform, rect, {{0, 0}, sprite.size}, color);
    }
}

// `part` is in the sprite's own units from its bottom-left corner, and may reach beyond the
// sprite, as it does for outlines.
void DrawList::AddPatch(const Sprite& sprite, const Affine& transform, const Rect& rect, const Rect& part,
                        Color color) {
    m_AddingOpaque = sprite.opaque;
    AddQuad(sprite.atlas.get(), transform,
            CornersOf(rect, sprite.AtlasPoint(part.min), sprite.AtlasPoint(part.max), color));
    m_AddingOpaque = false;
}

void DrawList::AddOutlined(const Sprite& sprite, const Affine& transform, const Rect& rect, Color color) {
    // The quad must grow to leave room for the outline, and picture and rectangle grow in
    // proportion so that the sprite itself stays put. For a sprite 100 wide on a rectangle 200
    // wide, an outline of 3 gives a reach of 4 and a margin of 8.
    const Vec2 reach(m_State.look.outlineWidth + 1);
    const Vec2 margin = reach * rect.Size() / sprite.size;
    const PageArea area = AreaOf(sprite);
    DrawBatch& batch = StartBatch(DrawBatch::Kind::Outlined);
    batch.area = area;
    batch.density = sprite.density;
    // Stops AddOnScreen from choosing another batch, which would part the quad from the area and
    // density set above.
    m_BatchIsReserved = true;
    AddPatch(sprite, transform, {rect.min - margin, rect.max + margin}, {-reach, sprite.size + reach}, color);
    m_BatchIsReserved = false;
}

void DrawList::AddSliced(const Sprite& sprite, const Affine& transform, const Rect& rect, Color color,
                         float borderScale) {
    if (!sprite.isSliced()) {
        AddSprite(sprite, transform, rect, color);
        return;
    }
    const Sprite::Border& border = sprite.border;
    const auto xs = SliceEdges(rect.min.x, rect.max.x, border.left * borderScale, border.right * borderScale);
    const auto ys = SliceEdges(rect.min.y, rect.max.y, border.bottom * borderScale, border.top * borderScale);
    // Without `borderScale`, because these edges are places in the picture: a border of 10 at a
    // scale of 2 shows 10 units of picture over 20 of the rectangle.
    const auto us = SliceEdges(0, sprite.size.x, border.left, border.right);
    const auto vs = SliceEdges(0, sprite.size.y, border.bottom, border.top);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Leaves out slices without extent, such as the side of a missing border or a middle
            // squeezed to nothing.
            if (xs[column] < xs[column + 1] && ys[row] < ys[row + 1]) {
                AddPatch(sprite, transform, {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
                         {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, color);
            }
        }
    }
}

void DrawList::AddWhole(const Sprite* sprite, const Affine& transform, const Rect& rect, Color color) {
    if (sprite) {
        AddSliced(*sprite, transform, rect, color);
    } else {
        AddRect(transform, rect, color);
    }
}

void DrawList::AddFilled(const Sprite* sprite, const Affine& transform, const Rect& rect, Color color,
                         const Fill& fill) {
    if (!(fill.amount > 0)) {
        return;
    }
    // A full shape needs no cuts, so it can keep to the quick way through AddOnScreen.
    if (fill.amount >= 1) {
        AddWhole(sprite, transform, rect, color);
        return;
    }
    if (fill.method == Fill::Method::Radial) {
        // Cuts can only leave a convex shape, which a wedge of more than half a turn is not, so
        // the sweep is drawn as two halves. Three quarters clockwise from the top starts at -pi,
        // with wedges from there to -pi/4 and on to pi/2.
        const float sweep = 2 * k_Pi * fill.amount;
        const float from = StartAngle(fill.origin) - (fill.clockwise ? sweep : 0);
        AddWedge(sprite, transform, rect, color, from, from + sweep / 2);
        AddWedge(sprite, transform, rect, color, from + sweep / 2, from + sweep);
        return;
    }

    const bool backwards = fill.origin == Fill::Origin::Right || fill.origin == Fill::Origin::Top;
    // At an amount of 0.25 on a width of 100, a bar from the left is cut at 25 and one from the
    // right at 75.
    const Vec2 edge = glm::mix(rect.min, rect.max, backwards ? 1 - fill.amount : fill.amount);
    const Vec2 along = fill.method == Fill::Method::Horizontal ? Vec2(0, rect.Size().y) : Vec2(-rect.Size().x, 0);
    // CutRightOf keeps the left side, so the line is turned round for bars that grow from the
    // right or the top.
    CutRightOf(transform, edge, backwards ? edge - along : edge + along);
    AddWhole(sprite, transform, rect, color);
    m_Cuts.clear();
}

/// The angles run anticlockwise, at most half a turn apart.
void DrawList::AddWedge(const Sprite* sprite, const Affine& transform, const Rect& rect, Color color, float from,
                        float to) {
    const Vec2 middle = rect.Center();
    // Keeps what lies anticlockwise of the starting ray; the next line runs backwards along the
    // ending ray, to keep what lies clockwise of it. Scaling by the rectangle's size makes an
    // eighth of a turn point at its corner whatever its proportions.
    CutRightOf(transform, middle, middle + Vec2(std::cos(from), std::sin(from)) * rect.Size());
    CutRightOf(transform, middle, middle - Vec2(std::cos(to), std::sin(to)) * rect.Size());
    AddWhole(sprite, transform, rect, color);
    // Left in place, these lines would also cut the next wedge and every later shape.
    m_Cuts.clear();
}

void DrawList::AddTiled(const Sprite& sprite, const Affine& transform, const Rect& rect, Color color, Vec2 tileSize,
                        Vec2 offset) {
    // Raises a tile size that is too small, zero or negative. It stays at zero only when the
    // rectangle has no extent either, and the next check ends that case.
    tileSize = glm::max(tileSize, rect.Size() / k_MaxTilesAcross);
    if (!(tileSize.x > 0 && tileSize.y > 0)) {
        return;
    }
    // The pieces are one picture to the batching. Alone, those at the edges are each too small to be drawn without
    // blending, and a tiled backdrop was then blended over most of the screen, in three batches.
    const float opacity = color.a * m_State.tint.a;
    // Checked before a batch is chosen, so that a tiling out of sight does not start an empty one.
    const Rect seen = SeenPart(transform, rect);
    if (opacity <= 0 || seen.IsEmpty()) {
        return;
    }
    m_AddingOpaque = sprite.opaque;
    ContinueBatch(KindFor(sprite.atlas.get(), opacity, seen.Size()));
    m_AddingOpaque = false;
    m_BatchIsReserved = true;
    // Steps back by less than one tile, so that the first tile covers the rectangle's corner. An
    // offset of 30 with tiles of 100 starts at -70, which puts a seam at 30; a width of 200 then
    // takes 3 tiles.
    const Vec2 start = rect.min - glm::mod(-offset, tileSize);
    const glm::ivec2 tiles = glm::ceil((rect.max - start) / tileSize);
    for (int row = 0; row < tiles.y; ++row) {
        for (int column = 0; column < tiles.x; ++column) {
            const Vec2 corner = start + Vec2(column, row) * tileSize;
            // The far edge is worked out just as the next tile's corner is, so neighbours meet
            // exactly. Tiles at the border are trimmed, and the part of the picture shown is
            // trimmed to match.
            const Rect shown{glm::max(corner, rect.min),
                             glm::min(start + Vec2(column + 1, row + 1) * tileSize, rect.max)};
            const Vec2 toPicture = sprite.size / tileSize;
            AddPatch(sprite, transform, shown, {(shown.min - corner) * toPicture, (shown.max - corner) * toPicture},
                     color);
        }
    }
    m_BatchIsReserved = false;
}

void DrawList::AddRect(const Affine& transform, const Rect& rect, Color color) {
    AddGradient(transform, rect, color, color);
}

void DrawList::AddGradient(const Affine& transform, const Rect& rect, Color top, Color bottom) {
    auto corners = CornersOf(rect, {0, 0}, {0, 0}, bottom);
    corners[2].color = corners[3].color = top;
    // The zero texels do not matter, as AddQuad replaces them for a quad without a texture.
    AddQuad(nullptr, transform, corners);
}

void DrawList::AddSphere(const Sprite& map, const Sprite* night, const Affine& transform, float radius, Color color,
                         SphereShading shading) {
    const PageArea area = AreaOf(map);
    // Without a night picture the shader still reads one, so it is pointed at the map and shown at no strength.
    shading.night = night ? AreaOf(*night) : area;
    shading.nightGlow = night ? shading.nightGlow : 0;
    DrawBatch& batch = StartBatch(DrawBatch::Kind::Sphere);
    batch.area = area;
    batch.sphere = shading;
    m_BatchIsReserved = true;
    // These texels are not places in the atlas: they run from -1 to 1 across the ball's square,
    // and the batch's area says where the map lies. Clipping interpolates them, so a ball cut by
    // the clip keeps its shape.
    AddQuad(map.atlas.get(), transform, CornersOf({Vec2(-radius), Vec2(radius)}, {-1, -1}, {1, 1}, color));
    m_BatchIsReserved = false;
}
