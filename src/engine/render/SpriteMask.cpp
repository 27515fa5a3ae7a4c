/*
 * Collects the enabled masks and finds, for a drawable, the one nearest to it in the tree, which
 * then cuts the draw list.
 */
#include "engine/render/SpriteMask.h"

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

DEFINE_COMPONENT(SpriteMask)

namespace {
std::vector<const SpriteMask*> g_Masks;
}

const SpriteMask* SpriteMask::Covering(const Drawable& drawable) {
    // Each round widens the search by one ancestor. The last, with none left, takes a covering
    // mask from anywhere; on a tie the mask enabled first wins.
    for (const SceneObject* around = &drawable.Object();; around = around->Parent()) {
        for (const SpriteMask* mask : g_Masks) {
            if (mask->Covers(drawable) && (!around || mask->Object().IsInside(*around))) return mask;
        }
        if (!around) return nullptr;
    }
}

bool SpriteMask::Covers(const Drawable& drawable) const {
    // A mask without a sprite covers nothing, so Apply can rely on one.
    return sprite && (!layer || layer == drawable.layer) && backOrder <= drawable.order && drawable.order <= frontOrder;
}

void SpriteMask::Apply(DrawList& list, bool outside) const {
    const Rect bounds = sprite->bounds();
    list.Mask(*sprite, Object().WorldTransform(), {bounds.min / k_PixelsPerUnit, bounds.max / k_PixelsPerUnit},
              outside);
}

void SpriteMask::OnEnabled() {
    g_Masks.push_back(this);
}

void SpriteMask::OnDisabled() {
    std::erase(g_Masks, this);
}
