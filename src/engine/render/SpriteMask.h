#pragma once

#include <limits>

#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class DrawList;
class Drawable;

/// An unseen shape that cuts the sprites which ask for masking and whose order lies in its range. Where several masks
/// would do, a sprite takes the one nearest to it in the tree.
class SpriteMask : public Component {
public:
    SpritePtr sprite;
    /// Both ends are included.
    int backOrder = std::numeric_limits<int>::min();
    int frontOrder = std::numeric_limits<int>::max();
    /// Absent means any.
    std::optional<SortingLayer> layer;

    /// Null when no enabled mask covers the drawable.
    static const SpriteMask* Covering(const Drawable& drawable);
    void Apply(DrawList& list, bool outside) const;

    COMPONENT(SpriteMask, Component, FIELDS(sprite, backOrder, frontOrder, layer))

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool Covers(const Drawable& drawable) const;
};
