#pragma once

#include "engine/core/Math.h"
#include "game/shop/items/ShopProductCardPack.h"

/// The free supply pack in the shop, on the device's clock: the day's count, the wait until the next pack and the
/// short cool-down after each pack or each ad.
class ShopProductCardPackFree : public ShopProductCardPack {
public:
    Ref<Text> buttonText;
    Ref<Text> timeText;
    Ref<Text> waitTimeString;
    Ref<Image> getButtonImage;
    Ref<SceneObject> FastIcon;
    Ref<SceneObject> DisableItemImage;
    Color buttonTextOnColor, buttonTextOffColor, timeTextOnColor, timeTextOffColor, onColor, offColor;

    void Init(const ShopData& product, Handler<const ShopData&> onClick) override;
    void UpdateTimeCardPack();

    COMPONENT(ShopProductCardPackFree, ShopProductCardPack,
              FIELDS(buttonText, timeText, waitTimeString, getButtonImage, FastIcon, DisableItemImage,
                     buttonTextOnColor, buttonTextOffColor, timeTextOnColor, timeTextOffColor, onColor, offColor),
              ACTIONS(UpdateTimeCardPack))

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::string m_CoolTimeStr;
};
