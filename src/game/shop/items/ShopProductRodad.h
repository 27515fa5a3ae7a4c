#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
struct ShopData;

/// A premium-currency good: its picture, name, what it gives and price. A gift's price is how many of it are left.
class ShopProductRodad : public Component {
public:
    Ref<Image> iconImage;
    Ref<Text> nameText;
    /// The Rodad it gives, paid and bonus together.
    Ref<Text> amountText;
    Ref<Text> costText;
    Ref<Button> button;

    void Init(const ShopData& product, const std::string& name, Handler<const ShopData&> onClick);
    void OnClick();
    void UpdateUI();
    /// What a gift shows in place of a price: that it is one, with how many are left, or that none are.
    static std::string GiftText(const ShopData& product);
    /// The Rodad that a good gives, paid and bonus together.
    static int64_t Amount(const ShopData& product);

    COMPONENT(ShopProductRodad, Component, FIELDS(iconImage, nameText, costText, button), OPTIONAL(amountText),
              ACTIONS(OnClick))

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    const ShopData* m_Product = nullptr;
    Handler<const ShopData&> m_OnClick;
};
