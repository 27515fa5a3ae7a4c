#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawBatch.h"
#include "engine/render/Look.h"

struct Sprite;
class Texture;

/// Which part of a picture a bar or a dial shows.
struct Fill {
    enum class Method { Horizontal, Vertical, Radial };
    enum class Origin { Left, Right, Bottom, Top };

    Method method = Method::Horizontal;
    /// The side that a bar grows from, or where a dial starts.
    Origin origin = Origin::Left;
    float amount = 1;
    bool clockwise = true;
};

/// One frame's quads in drawing order, gathered into batches. It needs no graphics device, and once it has grown it
/// allocates nothing. Changing atlas, tint, blend or clip is free; a change of look or mask starts a new batch.
///
/// Every shape takes a `transform` from its own coordinates to the space being drawn (world or screen).
class DrawList {
public:
    /// How many different pages one frame can draw from.
    static constexpr std::size_t k_MaxPages = 128;

    /// Restores the tint, blend, look, clip and mask when it ends. Open one before changing any of them.
    class Scope;

    /// Multiplies the colour of everything that follows.
    void Tint(Color color);
    void Fade(float opacity);
    void SetBlend(Blend blend);
    /// Combines with the look already in force.
    void ApplyLook(const Look& look);
    /// Narrows drawing to the upright screen rectangle around `rect`.
    void Clip(const Affine& transform, const Rect& rect);
    /// Shows what follows only where this sprite, stretched over `rect`, is solid (or only where it is not).
    void Mask(const Sprite& sprite, const Affine& transform, const Rect& rect, bool outside = false);

    /// A sprite stretched over a rectangle.
    void AddSprite(const Sprite& sprite, const Affine& transform, const Rect& rect, Color color);
    /// A sprite whose borders keep their size (times `borderScale`) while its middle stretches.
    void AddSliced(const Sprite& sprite, const Affine& transform, const Rect& rect, Color color, float borderScale = 1);
    /// A part of a sprite (sliced if it has borders), or of a plain rectangle when `sprite` is null.
    void AddFilled(const Sprite* sprite, const Affine& transform, const Rect& rect, Color color, const Fill& fill);
    /// A sprite repeated over a rectangle, starting `offset` from its bottom-left corner.
    void AddTiled(const Sprite& sprite, const Affine& transform, const Rect& rect, Color color, Vec2 tileSize,
                  Vec2 offset = {0, 0});
    void AddRect(const Affine& transform, const Rect& rect, Color color);
    void AddGradient(const Affine& transform, const Rect& rect, Color top, Color bottom);
    /// A ball around the origin, wrapped in a map whose width is the equator.
    void AddSphere(const Sprite& map, const Sprite* night, const Affine& transform, float radius, Color color,
                   SphereShading shading);
    /// Runs an effect over everything drawn so far.
    void AddScreenPass(const ScreenPass& pass);

    /// A corner of a free shape; `texel` is in atlas pixels (see Sprite::AtlasPoint).
    struct Corner {
        Vec2 position;
        Vec2 texel;
        Color color;
    };
    /// Any convex quad, with its corners in order around it. A null texture gives plain colour.
    void AddQuad(const Texture* texture, const Affine& transform, const std::array<Corner, 4>& corners);

    /// False when nothing inside the rectangle could be seen, so that a caller can skip its work.
    bool IsVisible(const Affine& transform, const Rect& rect) const;
    /// From the space being drawn to canvas units.
    const Affine& toScreen() const { return m_State.toScreen; }
    void SetToScreen(const Affine& toScreen) { m_State.toScreen = toScreen; }

    /// Starts a frame that covers the view.
    void Clear(Color background = {0, 0, 0, 1});
    Color background() const { return m_Background; }

    /// Four to a quad.
    std::span<const DrawVertex> vertices() const { return m_Vertices; }
    std::span<const DrawBatch> batches() const { return m_Batches; }
    /// The pages that the vertices and batches name by index.
    std::span<const Texture* const> pages() const { return m_Pages; }

private:
    struct State {
        Affine toScreen;
        Color tint{1, 1, 1, 1};
        Blend blend = Blend::Normal;
        Look look;
        Vec2 clipMin{0, 0};
        Vec2 clipMax{0, 0};
        std::optional<DrawMask> mask;
    };

    void AddPatch(const Sprite& sprite, const Affine& transform, const Rect& rect, const Rect& part, Color color);
    void AddOutlined(const Sprite& sprite, const Affine& transform, const Rect& rect, Color color);
    void AddWedge(const Sprite* sprite, const Affine& transform, const Rect& rect, Color color, float from, float to);
    void AddWhole(const Sprite* sprite, const Affine& transform, const Rect& rect, Color color);
    void CutRightOf(const Affine& transform, Vec2 from, Vec2 to);
    void AddOnScreen(const Texture* texture, const std::array<Corner, 4>& corners);
    void AddClipped(std::uint32_t page, const std::array<Corner, 4>& corners);
    void AddVertex(std::uint32_t page, const Corner& corner);
    /// The screen's bounds of the rectangle, within the clip.
    Rect SeenPart(const Affine& transform, const Rect& rect) const;
    DrawBatch::Kind KindFor(const Texture* texture, float opacity, Vec2 extent) const;
    void ContinueBatch(DrawBatch::Kind kind);
    DrawBatch& StartBatch(DrawBatch::Kind kind);
    std::uint32_t PageIndex(const Texture* texture);
    PageArea AreaOf(const Sprite& sprite);

    Color m_Background{0, 0, 0, 1};
    State m_State;
    std::vector<DrawVertex> m_Vertices;
    std::vector<DrawBatch> m_Batches;
    std::vector<const Texture*> m_Pages;
    /// Of the page that `PageIndex` found last.
    std::uint32_t m_LastPage = 0;
    /// Lines that cut the shape being added, in canvas units: a point stays when dot(line, (x, y, 1)) >= 0.
    std::vector<Vec3> m_Cuts;
    bool m_AddingOpaque = false;
    /// The shape being added has started a batch of its own.
    bool m_BatchIsReserved = false;
};

class DrawList::Scope {
public:
    explicit Scope(DrawList& list) : m_List(list), m_Saved(list.m_State) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { m_List.m_State = m_Saved; }

private:
    DrawList& m_List;
    State m_Saved;
};
