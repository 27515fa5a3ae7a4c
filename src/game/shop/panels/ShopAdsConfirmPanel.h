#pragma once

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/core/DateTime.h"

class Button;
class Image;
class Text;
struct ShopData;

/// The free supply pack's panel, on network time: it offers the pack once the wait is over, and until then an ad
/// that shortens the wait, which rests for a short cool-down after each use. It opens only once the time has come.
class ShopAdsConfirmPanel : public Component {
public:
    Ref<Image> packImage;
    Ref<Text> packNameText;
    Ref<Text> packDescText;
    Ref<Image> packCostTypeImage;
    Ref<Text> packCostText;
    Ref<Button> purchaseButton;
    Ref<SceneObject> freeButton;
    /// Covers the ad's button during the cool-down, and swallows its taps.
    Ref<SceneObject> adsDelay;
    Ref<Text> adsDelayText;
    Ref<SceneObject> infoButton;
    SpritePtr rodadSprite, moonstoneSprite, adSprite;
    Color costNotEnoughColor, costNormalColor;

    virtual void Init(const ShopData& product, Handler<const ShopData&> onPurchase,
                      Handler<const ShopData&> onClickInfoButton);
    virtual void OnClick();
    virtual void ClosePanel();
    void OnClickInfo();
    void UpdateServerTime();

    bool doFree() const { return m_DoFree; }
    DateTime serverTime() const { return m_ServerTime; }

    COMPONENT(ShopAdsConfirmPanel, Component,
              FIELDS(packImage, packNameText, packDescText, packCostTypeImage, packCostText, purchaseButton, freeButton,
                     adsDelay, adsDelayText, rodadSprite, moonstoneSprite, adSprite, costNotEnoughColor,
                     costNormalColor),
              OPTIONAL(infoButton), ACTIONS(OnClick, ClosePanel, OnClickInfo))

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void Open(const ShopData& product, Handler<const ShopData&> onPurchase, Handler<const ShopData&> onClickInfo,
              DateTime now);
    void UpdateUI();
    void OnAdWatched();

    const ShopData* m_Product = nullptr;
    Handler<const ShopData&> m_OnPurchase;
    Handler<const ShopData&> m_OnClickInfo;
    bool m_DoFree = false;
    bool m_Initialized = false;
    int m_AdsSubtractHour = 0;
    DateTime m_ServerTime;
};
