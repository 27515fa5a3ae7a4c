#pragma once

#include "engine/render/Look.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

/// Shows a sprite in its rectangle, and nothing without one. Disabling it hides the picture but not the children.
class Image : public Widget {
public:
    /// How a sprite without borders meets a rectangle of another shape; one with borders always stretches.
    enum class Fit { Contain, Stretch, Cover, Tile };
    enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

    SpritePtr sprite;
    Color color;
    /// Takes the place of `color` inside a control that is switched off.
    std::optional<Color> disabledColor;
    Fit fit = Fit::Contain;
    /// How much of the picture shows, from 0 to 1.
    float fill = 1;
    FillFrom fillFrom = FillFrom::Left;
    Blend blend = Blend::Normal;
    Look look;
    /// Shows the children only where the sprite is solid.
    bool mask = false;
    /// Where a tiled picture is read from, in fractions of its size, as a texture offset: raising x slides the tiles
    /// to the left and raising y slides them down, so that a backdrop scrolls without moving its rectangle.
    Vec2 tileOffset{0, 0};

    /// Unlike setting the field, this also resizes an image that follows its sprite.
    void SetSprite(SpritePtr newSprite);
    /// Takes the sprite's own size.
    void SetNativeSize() { SetSize(Vec2(Length::k_Auto)); }

    void Paint(DrawList& list, const WidgetPaint& paint) override;

    COMPONENT(Image, Widget, FIELDS(sprite, color, disabledColor, fit, fill, fillFrom, blend, look, mask, tileOffset))

protected:
    float ContentWidth() override;
    float ContentHeight(float atWidth) override;
    bool HasContent() const override;

private:
    void PaintSliced(DrawList& list, const Sprite& picture, Color tint) const;
    void PaintWhole(DrawList& list, const Sprite& picture, Color tint) const;
};
