/*
 * Declares the popup that offers a defeated city its next boost.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "game/ui/BasePopup.h"

class Image;
class Text;

/// Describes the next level of the defeat boost.
class DefeatBoostPopup : public BasePopup {
public:
    // Indexed by the level held now, so the first entry belongs to level 0.
    std::vector<SpritePtr> boostLevelSprites;
    Ref<Image> levelImage;
    Ref<Text> descriptionText;
    Ref<Text> buttonText;
    // Hidden when the tutorial gives the boost for free.
    Ref<Image> adIconImage;

    void Init(const PopupInfo& popupInfo) override;
    static std::string GetDescriptionText();

    COMPONENT(DefeatBoostPopup, BasePopup,
              FIELDS(boostLevelSprites, levelImage, descriptionText, buttonText, adIconImage))
};
