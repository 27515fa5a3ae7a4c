#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Look.h"
#include "engine/render/Sprite.h"

/// Which side of a SpriteMask a sprite shows on.
enum class Masking { None, Inside, Outside };

/// Draws a sprite with its pivot at the object, 100 picture pixels to a unit (so scale it by 100 inside a canvas).
class SpriteRenderer : public Drawable {
public:
    SpritePtr sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;
    Blend blend = Blend::Normal;
    Look look;
    /// When set, the sprite is stretched (nine-sliced if it has borders) or, if `tiled`, repeated to this size.
    Vec2 size{0, 0};
    bool tiled = false;
    Masking masking = Masking::None;

    /// The picture's rectangle in the object's own coordinates, before flipping.
    Rect localBounds() const;

    void Draw(DrawList& list) override;

    COMPONENT(SpriteRenderer, Drawable, FIELDS(sprite, color, flipX, flipY, blend, look, size, tiled, masking))

private:
    void DrawPicture(DrawList& list) const;
};
