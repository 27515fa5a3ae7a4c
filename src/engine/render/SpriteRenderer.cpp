/*
 * Draws one sprite, directly when it needs no blend, look or mask, and otherwise inside a scope
 * that is opened before these are set and lasts until the picture is drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/SpriteMask.h"

DEFINE_COMPONENT(SpriteRenderer)

Rect SpriteRenderer::localBounds() const {
    if (!sprite) return {};
    // With a size of 4, a picture 200 pixels wide is scaled by 0.02; the pivot keeps its share of
    // the width.
    const Vec2 scale = size != Vec2(0) ? size / sprite->size : Vec2(1 / k_PixelsPerUnit);
    const Rect bounds = sprite->bounds();
    return {bounds.min * scale, bounds.max * scale};
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite || color.a <= 0) return;
    if (blend == Blend::Normal && masking == Masking::None && look.isPlain()) {
        DrawPicture(list);
        return;
    }

    const DrawList::Scope scope(list);
    if (blend != Blend::Normal) list.SetBlend(blend);
    list.ApplyLook(look);
    const SpriteMask* mask = masking != Masking::None ? SpriteMask::Covering(*this) : nullptr;
    if (mask) mask->Apply(list, masking == Masking::Outside);
    // Where no mask covers the sprite, Inside shows nothing and Outside shows the whole picture.
    if (mask || masking != Masking::Inside) DrawPicture(list);
}

void SpriteRenderer::DrawPicture(DrawList& list) const {
    Affine transform = Object().WorldTransform();
    // Negating an axis mirrors the picture about its pivot, so the bounds stay unflipped.
    if (flipX) transform.xAxis = -transform.xAxis;
    if (flipY) transform.yAxis = -transform.yAxis;

    if (size == Vec2(0)) {
        list.AddSprite(*sprite, transform, localBounds(), color);
    } else if (tiled) {
        list.AddTiled(*sprite, transform, localBounds(), color, sprite->size / k_PixelsPerUnit);
    } else {
        list.AddSliced(*sprite, transform, localBounds(), color, 1 / k_PixelsPerUnit);
    }
}
