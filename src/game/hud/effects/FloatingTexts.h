#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

/// A sum that rises from where it was earned.
class CoinEarnTextEffect : public Component {
public:
    Ref<Text> coinText;

    void SetText(std::string_view text);

    COMPONENT(CoinEarnTextEffect, Component, FIELDS(coinText))
};

/// What a hero's effect just gave, rising from the hero button.
class HeroEffectUp : public Component {
public:
    Ref<Image> image;
    Ref<Text> valueText;

    COMPONENT(HeroEffectUp, Component, FIELDS(image, valueText))
};
