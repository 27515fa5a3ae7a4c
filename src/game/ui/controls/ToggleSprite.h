#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

/// Swaps an image's sprite when the toggle of its object changes.
class ToggleSprite : public Component {
public:
    Ref<Image> targetImage;
    SpritePtr onSprite, offSprite;

    COMPONENT(ToggleSprite, Component, FIELDS(targetImage, onSprite, offSprite), NEEDS(Toggle))

protected:
    void OnCreated() override;
};
