#pragma once

#include "engine/scene/Component.h"

class SpriteRenderer;

/// The base of components that draw what stands lower on the screen over what stands higher.
class HeightSorter : public Component {
public:
    /// How far above the object its feet are.
    float offsetY = 0;

    COMPONENT(HeightSorter, Component, FIELDS(offsetY))

protected:
    /// A sprite, and the order that it was created with.
    struct Layered {
        Ref<SpriteRenderer> renderer;
        int order;
    };

    int BaseOrder() const;
    std::vector<Layered> RecordSprites(Search search) const;
};
