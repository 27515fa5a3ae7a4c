#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
struct ShopData;

/// A premium-currency good: its picture, name and price. A gift's price is how many of it are left.
class ShopProductRodad : public Component {
public:
    Ref<Image> iconImage;
    Ref<Text> nameText;
    Ref<Text> costText;
    Ref<Button> button;

    void Init(const ShopData& product, const std::string& name, Handler<const ShopData&> onClick);
    void OnClick();
    void UpdateUI();
    /// What a gift shows in place of a price: that it is one, with how many are left, or that none are.
    static std::string GiftText(const ShopData& product);

    COMPONENT(ShopProductRodad, Component, FIELDS(iconImage, nameText, costText, button), ACTIONS(OnClick))

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    const ShopData* m_Product = nullptr;
    Handler<const ShopData&> m_OnClick;
};
