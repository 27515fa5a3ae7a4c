#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
struct ShopData;

/// A card pack in the shop's lists, which reports a tap with its row. The base of the day's card, the packages and
/// the free supply pack.
class ShopProductCardPack : public Component {
public:
    Ref<Image> itemImage;
    Ref<Text> nameText;
    Ref<Image> costTypeImage;
    Ref<Text> costText;
    Ref<Button> button;

    virtual void Init(const ShopData& product, Handler<const ShopData&> onClick);
    void OnClick();
    const ShopData* product() const { return m_Data; }

    COMPONENT(ShopProductCardPack, Component, FIELDS(button), OPTIONAL(itemImage, nameText, costTypeImage, costText),
              ACTIONS(OnClick))

protected:
    void OnCreated() override;
    /// The wallet may change while the list shows: a price it cannot pay dims the button, which still says why.
    void OnFrame() override;

    const ShopData* m_Data = nullptr;
    Handler<const ShopData&> m_OnClick;
};
