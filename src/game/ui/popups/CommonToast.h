/*
 * Declares a toast that is driven by one call, with a text and up to two icons.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Animator;
class Image;
class Text;

/// A line that slides in, stays a moment and leaves by itself.
class CommonToast : public Component {
public:
    Ref<Animator> commonToastAnimator;
    Ref<Text> commonToastText;
    // Used when at least one icon is given; the other width is for text alone.
    float textWidth_withImage = 273.253f;
    float textWidth_withoutImage = 700;
    // Either may be unset; one that is set is hidden when its sprite is null.
    Ref<Image> prefixImage, prefixImage2;

    // Queues nothing: a new call replaces the text and icons of the one before.
    void Show(std::string_view msg, SpritePtr prefixSprite = {}, SpritePtr prefixSprite2 = {});

    COMPONENT(CommonToast, Component,
              FIELDS(commonToastAnimator, commonToastText, textWidth_withImage, textWidth_withoutImage),
              OPTIONAL(prefixImage, prefixImage2))
};
