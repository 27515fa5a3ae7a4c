#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
struct ShopData;

/// The question before a purchase: the good's picture, name, description and price. Its button refuses with a
/// message while the wallet is short, and otherwise closes the panel and hands the good to the shop. While it shows,
/// the back key closes it.
class ShopConfirmPanel : public Component {
public:
    Ref<Image> packImage;
    Ref<Text> packNameText;
    Ref<Text> packDescText;
    Ref<Image> packCostTypeImage;
    Ref<Text> packCostText;
    Ref<Button> purchaseButton;
    SpritePtr rodadSprite, moonstoneSprite, adSprite;
    Color costNotEnoughColor, costNormalColor;
    Ref<SceneObject> freeButton;
    Ref<SceneObject> infoButton;

    virtual void Init(const ShopData& product, Handler<const ShopData&> onPurchase,
                      Handler<const ShopData&> onClickInfoButton, const std::string& costText);
    virtual void OnClick();
    virtual void ClosePanel();
    void OnClickInfo();
    bool hasEnoughMoney() const;
    /// The price in its colour, and the button dimmed while the wallet is short.
    void ShowAffordability();
    /// The good asked about; none before the first question.
    const ShopData* product() const { return m_Product; }
    SpritePtr CostTypeSprite(const std::string& costType) const;

    COMPONENT(ShopConfirmPanel, Component,
              FIELDS(packImage, packNameText, packDescText, packCostTypeImage, packCostText, purchaseButton,
                     rodadSprite, moonstoneSprite, adSprite, costNotEnoughColor, costNormalColor),
              OPTIONAL(freeButton, infoButton), ACTIONS(OnClick, ClosePanel, OnClickInfo))

protected:
    void OnCreated() override;
    void OpenPanel();
    /// Pays for the good behind the loading overlay, with the button off until the panel shows again. Paid, the
    /// overlay goes and `onPaid` runs with the good; refused, the panel closes with a toast.
    void PayBehindOverlay(Handler<const ShopData&> onPaid);

    const ShopData* m_Product = nullptr;
    Handler<const ShopData&> m_OnPurchase;
    Handler<const ShopData&> m_OnClickInfo;
};
