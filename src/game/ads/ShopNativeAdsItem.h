#pragma once

#include "engine/scene/Component.h"
#include "game/ads/NativeItem.h"

class Image;
class Text;

/// Draws the native ad of one position, and draws it again once a minute.
class ShopNativeAdsItem : public Component {
public:
    NativePosition nativePosition = NativePosition::ShopTop;
    Ref<Image> rawImage;
    Ref<Image> AdChoicesLogo;
    Ref<Text> HeadLine;
    Ref<Text> BodyText;
    Ref<Text> Advertiser;
    Ref<Text> CallToAction;
    Ref<SceneObject> CallToActionRoot;
    std::vector<Ref<SceneObject>> Stars;
    /// Shown until an ad has been drawn.
    Ref<SceneObject> Loading;
    /// Seconds between two redraws, and before asking again when there was no ad.
    float requestTime = 60;
    float waitTime = 10;

    void UpdateAd(const std::shared_ptr<NativeAd>& ad);
    void RegisterResources();

    COMPONENT(ShopNativeAdsItem, Component,
              FIELDS(nativePosition, rawImage, AdChoicesLogo, HeadLine, BodyText, Advertiser, CallToAction,
                     CallToActionRoot, Stars, Loading, requestTime, waitTime))

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    void Draw(const NativeAd& ad);

    DateTime expireTime;
    std::shared_ptr<NativeAd> nativeAd;
};
