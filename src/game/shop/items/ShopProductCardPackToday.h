#pragma once

#include "engine/core/Math.h"
#include "game/shop/items/ShopProductCardPack.h"

class CardUI;

/// The day's card: its face, the time left in its day with the purchases left, and a button that reads sold out
/// once they are spent. A day without a card to offer hides the good.
class ShopProductCardPackToday : public ShopProductCardPack {
public:
    Ref<CardUI> cardUI;
    Ref<Text> buttonText;
    Ref<Text> timeText;
    Ref<Image> getButtonImage;
    Color buttonTextOnColor, buttonTextOffColor, timeTextOnColor, timeTextOffColor, buttonOnColor, buttonOffColor;

    void Init(const ShopData& product, Handler<const ShopData&> onClick) override;
    void UpdateTimeText();

    COMPONENT(ShopProductCardPackToday, ShopProductCardPack,
              FIELDS(cardUI, buttonText, timeText, getButtonImage, buttonTextOnColor, buttonTextOffColor,
                     timeTextOnColor, timeTextOffColor, buttonOnColor, buttonOffColor),
              ACTIONS(UpdateTimeText))

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowTodayCard();

    std::string m_ShownCardID;
};
