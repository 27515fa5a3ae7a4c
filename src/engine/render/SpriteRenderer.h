#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Look.h"
#include "engine/render/Sprite.h"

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

    /// The picture's rectangle in the object's own coordinates, before flipping.
    Rect localBounds() const;

    void Draw(DrawList& list) override;
};
