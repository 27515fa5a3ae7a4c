#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Reflection.h"

class Button;

/// One tone of a button that changes its meaning. In markup: "Button_Amber,Button_Amber_Down,onAmber".
struct ButtonLook {
    SpritePtr sprite;
    SpritePtr pressedSprite;
    Color textColor;

    /// Colours every text on the button.
    void ApplyTo(Button& button) const;

    RECORD(ButtonLook, FIELDS(sprite, pressedSprite, textColor))
};
