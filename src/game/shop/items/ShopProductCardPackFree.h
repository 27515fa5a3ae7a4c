#pragma once

#include "engine/core/Math.h"
#include "game/shop/items/ShopProductCardPack.h"

/// The free supply pack in the shop, on the device's clock: the day's count and the one clock of the wait until the
/// next pack, marked while an ad could shorten it. The ad's short rest after each pack or each ad is told where the ad
/// is offered, in the pack's panel, so that the good never shows two clocks at once.
class ShopProductCardPackFree : public ShopProductCardPack {
public:
    Ref<Text> buttonText;
    Ref<Text> timeText;
    Ref<Image> getButtonImage;
    Ref<SceneObject> FastIcon;
    Color buttonTextOnColor, buttonTextOffColor, timeTextOnColor, timeTextOffColor, onColor, offColor;

    void Init(const ShopData& product, Handler<const ShopData&> onClick) override;
    void UpdateTimeCardPack();

    COMPONENT(ShopProductCardPackFree, ShopProductCardPack,
              FIELDS(buttonText, timeText, getButtonImage, FastIcon, buttonTextOnColor, buttonTextOffColor,
                     timeTextOnColor, timeTextOffColor, onColor, offColor),
              ACTIONS(UpdateTimeCardPack))

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::string m_CoolTimeStr;
};
