#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/core/NumberSet.h"

class Animator;
class Image;
class Text;

/// The price tag over a building site, which lights up while the coins suffice.
class BuildingCost : public Component {
public:
    Ref<Text> costPriceText;
    Ref<Text> nameText;
    Ref<Image> backgroundImage;
    SpritePtr yesSprite, noSprite;
    Color yesColor, noColor;
    /// Told "Affordable", so that the tag can beckon.
    Ref<Animator> animator;

    void Init(NumberSet cost, std::string_view name);
    void UpdateUI();

    COMPONENT(BuildingCost, Component,
              FIELDS(costPriceText, nameText, backgroundImage, yesSprite, noSprite, yesColor, noColor, animator))

private:
    NumberSet m_Cost;
};
