#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
struct ShopData;

/// A slot of the shop's top banners: one limited offer, shown exactly while some of it is left.
class ShopProductMonthlyLimitedBanner : public Component {
public:
    Ref<Button> button;
    Ref<Image> itemImage;
    Ref<Text> nameText;
    Ref<Text> descriptionText;
    Ref<Text> costText;

    virtual void Init(const ShopData& product, Handler<const ShopData&> onClick);
    void OnClick();
    void UpdateUI();
    const ShopData* product() const { return m_Data; }

    COMPONENT(ShopProductMonthlyLimitedBanner, Component,
              FIELDS(button, itemImage, nameText, descriptionText, costText), ACTIONS(OnClick))

protected:
    void OnCreated() override;

private:
    const ShopData* m_Data = nullptr;
    Handler<const ShopData&> m_OnClick;
};
