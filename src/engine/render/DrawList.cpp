/*
 * Turns shapes into vertices and batches that are ready to upload. AddQuad places and tints the
 * corners, AddOnScreen drops what lies outside the clip and chooses a batch, and AddVertex packs
 * the result, after AddClipped has trimmed shapes that cross an edge. Clear must come first in a
 * frame, since it sets the clip and puts the white page at index 0. Pages are held as bare
 * pointers, so textures must live as long as the list refers to them.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"

namespace {

using Corner = DrawList::Corner;
using Kind = DrawBatch::Kind;

/// In square canvas units: from here on, a cheaper way of painting saves more than its extra draw calls cost.
constexpr float k_LargeArea = View::k_MinWidth * View::k_MinHeight / 4;

/// What plain-coloured quads are cut from, so that they share a batch with sprites.
class WhitePage : public Texture {
public:
    static constexpr int k_Size = 4;

    Bitmap ReadPixels() const override {
        return {k_Size, k_Size, std::vector<std::uint8_t>(std::size_t{4} * k_Size * k_Size, 255)};
    }
};

const WhitePage g_WhitePage;

/// A convex shape that lines can cut down. Each cut adds at most one corner.
struct Polygon {
    // Room to spare: a quad's 4 corners, at most 2 cuts from a fill and the 4 clip edges make 10.
    std::array<Corner, 16> corners;
    std::size_t count = 0;
};

Corner Between(const Corner& from, const Corner& to, float share) {
    return {glm::mix(from.position, to.position, share), glm::mix(from.texel, to.texel, share),
            Lerp(from.color, to.color, share)};
}

// Walks round the outline, keeping corners on the line's non-negative side and adding one wherever
// an edge crosses it. The order of the corners survives, so cuts can follow one another.
void Cut(Polygon& polygon, Vec3 line) {
    const Polygon whole = polygon;
    polygon.count = 0;
    // Each step can add two corners, hence the room for two.
    for (std::size_t i = 0; i < whole.count && polygon.count + 2 <= polygon.corners.size(); ++i) {
        const Corner& from = whole.corners[i];
        const Corner& to = whole.corners[(i + 1) % whole.count];
        const float fromSide = glm::dot(line, Vec3(from.position, 1));
        const float toSide = glm::dot(line, Vec3(to.position, 1));
        if (fromSide >= 0) {
            polygon.corners[polygon.count++] = from;
        }
        // Strictly less than zero, so that a corner lying exactly on the line is kept once and not
        // doubled. Sides of 3 and -1 cross at a share of 3 / 4.
        if (fromSide * toSide < 0) {
            polygon.corners[polygon.count++] = Between(from, to, fromSide / (fromSide - toSide));
        }
    }
}

Rect BoundsOf(const std::array<Vec2, 4>& points) {
    return {glm::min(glm::min(points[0], points[1]), glm::min(points[2], points[3])),
            glm::max(glm::max(points[0], points[1]), glm::max(points[2], points[3]))};
}

Rect BoundsOf(const Affine& transform, const Rect& rect) {
    // All four corners are needed, because under rotation any of them can be the outermost.
    return BoundsOf({transform.Point(rect.min), transform.Point({rect.max.x, rect.min.y}), transform.Point(rect.max),
                     transform.Point({rect.min.x, rect.max.y})});
}

/// Rounds by adding a half, which the clamp leaves non-negative: the library's rounding is a call of its own, and four
/// of them a vertex were a fifth of a crowded frame's batching.
std::uint8_t ToByte(float share) {
    return static_cast<std::uint8_t>(std::clamp(share, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

void DrawList::Clear(Color background) {
    m_Background = background;
    // The default clip is empty and would hide everything, so it is opened to the whole view.
    m_State = {.clipMax = View::size()};
    m_Vertices.clear();
    m_Batches.clear();
    // Index 0 must be the white page: AddOnScreen gives it to quads without a texture.
    m_Pages.assign(1, &g_WhitePage);
    m_Cuts.clear();
    m_AddingOpaque = false;
    m_BatchIsReserved = false;
}

void DrawList::Tint(Color color) {
    m_State.tint = m_State.tint * color;
}

void DrawList::Fade(float opacity) {
    m_State.tint.a *= opacity;
}

void DrawList::SetBlend(Blend blend) {
    m_State.blend = blend;
}

void DrawList::ApplyLook(const Look& look) {
    m_State.look = look.Under(m_State.look);
}

void DrawList::Clip(const Affine& transform, const Rect& rect) {
    const Rect bounds = BoundsOf(m_State.toScreen * transform, rect);
    // The clip can only shrink; ending a Scope is what widens it again. Rectangles that do not
    // overlap leave min above max, which AddOnScreen treats as nothing to see.
    m_State.clipMin = glm::max(m_State.clipMin, bounds.min);
    m_State.clipMax = glm::min(m_State.clipMax, bounds.max);
}

void DrawList::Mask(const Sprite& sprite, const Affine& transform, const Rect& rect, bool outside) {
    const Affine toScreen = m_State.toScreen * transform;
    // Maps the unit square onto the rectangle on screen, with (0, 0) at its top-left and y running
    // down as in the page. For a rectangle from (0, 0) to (200, 100) with no transform, the
    // inverse takes the point (50, 75) to (0.25, 0.25).
    const glm::mat3 areaToScreen(Vec3(toScreen.Direction({rect.Size().x, 0}), 0),
                                 Vec3(toScreen.Direction({0, -rect.Size().y}), 0),
                                 Vec3(toScreen.Point({rect.min.x, rect.max.y}), 1));
    // An inside mask hides all beyond the rectangle, so the clip can narrow too. An outside mask
    // must leave that area open.
    if (!outside) {
        Clip(transform, rect);
    }
    // A rectangle squashed flat has no inverse, and the mask in force then stays. Otherwise the
    // new mask replaces the old one; they do not combine.
    if (glm::determinant(areaToScreen) != 0) {
        m_State.mask = {AreaOf(sprite), glm::inverse(areaToScreen), outside};
    }
}

bool DrawList::IsVisible(const Affine& transform, const Rect& rect) const {
    // Tests upright bounds only, so a rotated shape near a corner of the clip may count as visible
    // though none of it shows.
    return m_State.tint.a > 0 && !SeenPart(transform, rect).IsEmpty();
}

Rect DrawList::SeenPart(const Affine& transform, const Rect& rect) const {
    return BoundsOf(m_State.toScreen * transform, rect).Intersection({m_State.clipMin, m_State.clipMax});
}

void DrawList::AddScreenPass(const ScreenPass& pass) {
    // No quad ever asks for this kind in ContinueBatch, so whatever is drawn next starts a batch
    // of its own and stays above the effect.
    StartBatch(Kind::ScreenPass).pass = pass;
}

void DrawList::AddQuad(const Texture* texture, const Affine& transform, const std::array<Corner, 4>& corners) {
    const Affine toScreen = m_State.toScreen * transform;
    std::array<Corner, 4> placed;
    float opacity = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // Plain quads sample the middle of the white page, away from its edges.
        placed[i] = {toScreen.Point(corners[i].position), texture ? corners[i].texel : Vec2(WhitePage::k_Size / 2.0f),
                     corners[i].color * m_State.tint};
        opacity += placed[i].color.a;
    }
    // Dropped only when all four corners are transparent; a gradient that fades out at one end is
    // still drawn.
    if (opacity > 0) AddOnScreen(texture, placed);
}

void DrawList::AddOnScreen(const Texture* texture, const std::array<Corner, 4>& corners) {
    const Rect bounds = BoundsOf({corners[0].position, corners[1].position, corners[2].position, corners[3].position});
    const Vec2 seenMin = glm::max(bounds.min, m_State.clipMin);
    const Vec2 seenMax = glm::min(bounds.max, m_State.clipMax);
    if (!(seenMin.x < seenMax.x && seenMin.y < seenMax.y)) {
        return;
    }

    const std::uint32_t page = texture ? PageIndex(texture) : 0;
    if (!m_BatchIsReserved) {
        // The first corner's opacity speaks for all four: it matters only for opaque pictures, and
        // AddPatch, which marks those, gives its corners one colour.
        ContinueBatch(KindFor(texture, corners[0].color.a, seenMax - seenMin));
    }
    // The usual case, wholly inside the clip and uncut, skips the polygon work.
    if (m_Cuts.empty() && seenMin == bounds.min && seenMax == bounds.max) {
        for (const Corner& corner : corners) {
            AddVertex(page, corner);
        }
    } else {
        AddClipped(page, corners);
    }
    // Counted from the vertices, because clipping can turn one quad into none or several.
    m_Batches.back().quadCount = m_Vertices.size() / 4 - m_Batches.back().firstQuad;
}

void DrawList::AddClipped(std::uint32_t page, const std::array<Corner, 4>& corners) {
    Polygon polygon{{corners[0], corners[1], corners[2], corners[3]}, corners.size()};
    for (const Vec3 line : m_Cuts) {
        Cut(polygon, line);
    }
    for (const Vec3 edge : {Vec3(1, 0, -m_State.clipMin.x), Vec3(-1, 0, m_State.clipMax.x),
                            Vec3(0, 1, -m_State.clipMin.y), Vec3(0, -1, m_State.clipMax.y)}) {
        Cut(polygon, edge);
    }

    // A fan of quads, the last of which may be a triangle.
    for (std::size_t i = 1; i + 1 < polygon.count; i += 2) {
        for (const std::size_t corner : {std::size_t{0}, i, i + 1, std::min(i + 2, polygon.count - 1)}) {
            AddVertex(page, polygon.corners[corner]);
        }
    }
}

// Keeps what lies to the left when looking from `from` to `to`. A line going up at x = 5 becomes
// (-1, 0, 5), which is 2 at x = 3 and negative beyond 5. The cut stays in force for every quad
// until the caller clears m_Cuts.
void DrawList::CutRightOf(const Affine& transform, Vec2 from, Vec2 to) {
    const Affine toScreen = m_State.toScreen * transform;
    const Vec2 start = toScreen.Point(from);
    const Vec2 along = toScreen.Direction(to - from);
    const Vec2 normal(-along.y, along.x);
    // A mirroring transform swaps left and right on screen, so the line's sign is turned to keep
    // the same part of the shape.
    const float mirroring = toScreen.Determinant() < 0 ? -1 : 1;
    m_Cuts.push_back(Vec3(normal, -glm::dot(normal, start)) * mirroring);
}

void DrawList::AddVertex(std::uint32_t page, const Corner& corner) {
    const Color color = corner.color;
    // Capped at 1 so that a larger alpha cannot brighten the premultiplied colour. The colour (1,
    // 0.5, 0, 0.5) is stored as 128, 64, 0, 128, or with a last byte of 0 when adding light.
    const float alpha = std::min(color.a, 1.0f);
    m_Vertices.push_back({corner.position,
                          corner.texel,
                          {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
                           ToByte(m_State.blend == Blend::Add ? 0 : alpha)},
                          page});
}

// The order matters: a mask comes before a look, since a masked batch carries the look as well,
// and both come before the savings for large areas.
Kind DrawList::KindFor(const Texture* texture, float opacity, Vec2 extent) const {
    if (m_State.mask) {
        return Kind::Masked;
    }
    if (m_State.look.changesColors()) {
        return Kind::Recolored;
    }
    if (extent.x * extent.y < k_LargeArea) {
        return Kind::Plain;
    }
    if (!texture) {
        return Kind::Solid;
    }
    // Skipping the blend is right only when the picture hides everything, so a tint below full
    // opacity or added light falls back to Plain.
    return m_AddingOpaque && opacity >= 1 && m_State.blend == Blend::Normal ? Kind::Opaque : Kind::Plain;
}

void DrawList::ContinueBatch(Kind kind) {
    // Tint, blend and page travel in the vertices and the clip is already applied, so only these
    // kinds must compare look and mask. Only the last batch is considered, which preserves the
    // drawing order.
    const bool styled = kind == Kind::Recolored || kind == Kind::Masked;
    const bool continues =
        !m_Batches.empty() && m_Batches.back().kind == kind &&
        (!styled || (m_Batches.back().look == m_State.look && m_Batches.back().mask == m_State.mask));
    if (!continues) {
        StartBatch(kind);
    }
}

// The returned reference is good only until the next batch is added, as the vector may move.
// Vertices come in fours, so the division is exact.
DrawBatch& DrawList::StartBatch(Kind kind) {
    return m_Batches.emplace_back(DrawBatch{.kind = kind,
                                            .firstQuad = static_cast<std::uint32_t>(m_Vertices.size() / 4),
                                            .look = m_State.look,
                                            .mask = m_State.mask});
}

std::uint32_t DrawList::PageIndex(const Texture* texture) {
    // Quads come in runs from one page, so the page of the quad before is nearly always the one.
    if (m_LastPage < m_Pages.size() && m_Pages[m_LastPage] == texture) {
        return m_LastPage;
    }
    const auto found = std::ranges::find(m_Pages, texture);
    const auto index = static_cast<std::uint32_t>(found - m_Pages.begin());
    if (found == m_Pages.end()) {
        // The white page takes one of the places, which leaves 127 for atlases.
        if (m_Pages.size() == k_MaxPages) {
            throw std::runtime_error("Too many atlases in one frame");
        }
        m_Pages.push_back(texture);
    }
    return m_LastPage = index;
}

PageArea DrawList::AreaOf(const Sprite& sprite) {
    // Density turns the sprite's size into page pixels: 50 x 30 at a density of 2 covers 100 x 60.
    return {PageIndex(sprite.atlas.get()), sprite.atlasOrigin, sprite.size * sprite.density};
}
