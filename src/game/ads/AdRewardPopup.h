#pragma once

#include "engine/render/Sprite.h"
#include "game/ads/AdRewardDisplay.h"

class Image;

/// Announces a reward, after an ad or instead of one. Its one button collects it.
class AdRewardPopup : public AdRewardDisplay {
public:
    Ref<Image> buttonIconImage;
    SpritePtr coinSprite;
    SpritePtr cashSprite;

    void Init(const PopupInfo& popupInfo) override;

    COMPONENT(AdRewardPopup, AdRewardDisplay, FIELDS(buttonIconImage, coinSprite, cashSprite))
};
