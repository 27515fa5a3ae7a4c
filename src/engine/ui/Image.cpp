/*
 * Reports a sprite's size to the layout and paints it whole, tiled or sliced, with an optional
 * fill. Paint chooses the picture and tint from what the control prepared, opens a scope if the
 * list's state will change and hands over to PaintSliced or PaintWhole. Those work from the
 * laid-out rectangle, so the layout has to be up to date before painting.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"

DEFINE_COMPONENT(Image)

namespace {
Fill FillOf(Image::FillFrom from, float amount) {
    using enum Image::FillFrom;
    switch (from) {
        case Left: return {Fill::Method::Horizontal, Fill::Origin::Left, amount};
        case Right: return {Fill::Method::Horizontal, Fill::Origin::Right, amount};
        case Bottom: return {Fill::Method::Vertical, Fill::Origin::Bottom, amount};
        case Top: return {Fill::Method::Vertical, Fill::Origin::Top, amount};
        // The remaining values are radial and start at the top; only the direction differs.
        default: return {Fill::Method::Radial, Fill::Origin::Top, amount, from == Clockwise};
    }
}
}  // namespace

void Image::SetSprite(SpritePtr newSprite) {
    if (sprite == newSprite) return;
    sprite = std::move(newSprite);
    Invalidate();
}

// Only a whole picture that keeps its proportions inside the rectangle ties its width to its
// height.
bool Image::HasContent() const {
    return sprite && !sprite->isSliced() && fit == Fit::Contain;
}

float Image::ContentWidth() {
    if (!sprite) return 0;
    const float fixedHeight = FixedSize().y;
    // Follows a fixed height in proportion: a 200 by 100 sprite held to a height of 50 asks for a
    // width of 100.
    return HasContent() && fixedHeight >= 0 ? fixedHeight * sprite->size.x / sprite->size.y : sprite->size.x;
}

float Image::ContentHeight(float /*atWidth*/) {
    if (!sprite) return 0;
    const float fixedWidth = FixedSize().x;
    return HasContent() && fixedWidth >= 0 ? fixedWidth * sprite->size.y / sprite->size.x : sprite->size.y;
}

void Image::Paint(DrawList& list, const WidgetPaint& paint) {
    // A control's face replaces the sprite, so an image without one can still show a pressed or
    // disabled face.
    const Sprite* picture = paint.face ? paint.face : sprite.get();
    const Color tint = paint.isDisabled ? disabledColor.value_or(color) : color;
    if (!picture || tint.a <= 0 || fill <= 0 || LaidOutRect().IsEmpty()) return;

    std::optional<DrawList::Scope> scope;
    // Cover needs the scope because PaintWhole clips the list, and the clip must not reach the
    // children.
    if (blend != Blend::Normal || !look.isPlain() || fit == Fit::Cover) {
        scope.emplace(list);
        list.SetBlend(blend);
        list.ApplyLook(look);
    }
    // Asks the picture actually drawn, as a control's face may be sliced where the sprite is not.
    if (picture->isSliced()) {
        PaintSliced(list, *picture, tint);
    } else {
        PaintWhole(list, *picture, tint);
    }
}

void Image::PaintSliced(DrawList& list, const Sprite& picture, Color tint) const {
    const Affine& transform = Object().WorldTransform();
    Rect rect = LaidOutRect();
    const Vec2 borders(picture.border.left + picture.border.right, picture.border.top + picture.border.bottom);
    // Borders that do not fit are scaled down together: 40 units of border in a width of 20 give
    // 0.5. The lower limit of 1 avoids dividing by 0 for a side without borders. This uses the
    // full rectangle, so the ends of a bar keep their size while it empties.
    const Vec2 room = rect.Size() / glm::max(borders, Vec2(1));
    const float borderScale = std::min({1.0f, room.x, room.y});

    // A bar gets shorter instead of being cut off, so that it keeps its round end.
    const Vec2 missing = rect.Size() * (1 - Clamp01(fill));
    switch (fillFrom) {
        case FillFrom::Left: rect.max.x -= missing.x; break;
        case FillFrom::Right: rect.min.x += missing.x; break;
        case FillFrom::Bottom: rect.max.y -= missing.y; break;
        case FillFrom::Top: rect.min.y += missing.y; break;
        // A radial fill cannot be shown by shortening, so the picture is drawn over the full
        // rectangle without its slices.
        default: return list.AddFilled(&picture, transform, rect, tint, FillOf(fillFrom, fill));
    }
    list.AddSliced(picture, transform, rect, tint, borderScale);
}

void Image::PaintWhole(DrawList& list, const Sprite& picture, Color tint) const {
    const Affine& transform = Object().WorldTransform();
    Rect rect = LaidOutRect();
    if (fit == Fit::Tile) {
        // The offset is where the picture is read from, so the tiles themselves start the other way.
        return list.AddTiled(picture, transform, rect, tint, picture.size, -tileOffset * picture.size);
    }
    if (fit == Fit::Cover) list.Clip(transform, rect);
    if (fit != Fit::Stretch) {
        const Vec2 scales = rect.Size() / picture.size;
        // For a 100 by 100 picture in a 200 by 100 rectangle the scales are 2 and 1. Cover takes 2
        // and lets the clip cut the excess height; otherwise 1 leaves room at the sides.
        const float scale = fit == Fit::Cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y);
        rect = Rect::Around(rect.Center(), picture.size * scale);
    }
    list.AddFilled(&picture, transform, rect, tint, FillOf(fillFrom, fill));
}
