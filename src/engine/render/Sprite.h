#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetPack.h"
#include "engine/core/Math.h"

class Texture;

/// A named picture: a rectangle of an atlas. Sizes are in picture pixels, which are canvas units on the screen and
/// hundredths of a unit in the world.
struct Sprite {
    static constexpr std::string_view k_Kind = "sprite";
    static Asset<Sprite> Load(const AssetEntry& entry);

    /// The edges that keep their size when a nine-sliced sprite is stretched.
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    std::string name;
    Vec2 size{0, 0};
    /// Measured from the bottom-left corner.
    Vec2 pivot{0, 0};
    Border border;
    /// Every pixel is solid, so drawing it needs no blending.
    bool opaque = false;

    std::shared_ptr<const Texture> atlas;
    /// The top-left corner in the atlas, in atlas pixels.
    Vec2 atlasOrigin{0, 0};
    /// Atlas pixels to one picture pixel.
    float density = 1;

    bool isSliced() const { return border.left + border.top + border.right + border.bottom > 0; }
    /// The picture's rectangle around its pivot.
    Rect bounds() const { return {-pivot, size - pivot}; }
    /// The atlas pixel at a point measured from the picture's bottom-left corner.
    Vec2 AtlasPoint(Vec2 point) const { return atlasOrigin + Vec2(point.x, size.y - point.y) * density; }
};

/// Sprites are shared, so one on screen outlives the bundle it came from. Empty means "no picture".
using SpritePtr = Asset<Sprite>;
