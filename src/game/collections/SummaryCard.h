#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Text;

/// A small tile for one kind of card and how many were gained.
class SummaryCard : public Component {
public:
    Ref<Image> cardImage, gradeImage;
    Ref<Text> gainAmount;

    /// The grade's sprite may be absent.
    void Init(SpritePtr cardSprite, SpritePtr gradeSprite, std::string_view amount);

    COMPONENT(SummaryCard, Component, FIELDS(cardImage, gradeImage, gainAmount))
};
