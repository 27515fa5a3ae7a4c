/*
 * Draws a native ad into its view and keeps it current. NativeAdManager delivers ads for the
 * position through UpdateAd, and OnFrame asks for an update once expireTime has passed.
 */
#include "game/ads/ShopNativeAdsItem.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/NativeAdManager.h"
#include "game/core/StringUtils.h"
#include "services/ads/AdService.h"

DEFINE_COMPONENT(ShopNativeAdsItem)

void ShopNativeAdsItem::UpdateAd(const std::shared_ptr<NativeAd>& ad) {
    nativeAd = ad;
    RegisterResources();
}

void ShopNativeAdsItem::RegisterResources() {
    // Without an ad the view stays as it is and asks again after waitTime.
    if (!nativeAd) {
        expireTime = DateTime::UtcNow().AddSeconds(waitTime);
        return;
    }
    Draw(*nativeAd);
    // The first part that fails to register ends the method, so the Loading object is hidden only
    // after all six succeed.
    for (const char* part : {"icon", "AdChoicesLogo", "HeadLine", "BodyText", "Advertiser", "CallToAction"}) {
        if (nativeAd->RegisterView(part)) continue;
        Log::Debug(fmt::format("Handle failure to register the {} ad asset.", part));
        return;
    }
    expireTime = DateTime::UtcNow().AddSeconds(requestTime);
    Loading->SetActive(false);
}

void ShopNativeAdsItem::OnStarted() {
    expireTime = DateTime::UtcNow().AddSeconds(waitTime);
    NativeAdManager::Instance().GetAds(nativePosition, {this, &ShopNativeAdsItem::UpdateAd});
}

void ShopNativeAdsItem::OnFrame() {
    if (DateTime::UtcNow() > expireTime) NativeAdManager::Instance().UpdateAd(nativePosition);
}

void ShopNativeAdsItem::Draw(const NativeAd& ad) {
    rawImage->SetSprite(Assets::Find<Sprite>(ad.icon));
    AdChoicesLogo->SetSprite(Assets::Find<Sprite>(ad.choicesLogo));
    HeadLine->SetText(ToGameText(ad.headline));
    BodyText->SetText(ToGameText(ad.body));
    Advertiser->SetText(ToGameText(ad.advertiser));
    CallToAction->SetText(ToGameText(ad.callToAction));
    CallToActionRoot->SetActive(!ad.callToAction.empty());
    // A fraction lights one more star: a rating of 3.5 turns on indexes 0 to 3, and 0 turns on
    // none.
    for (std::size_t star = 0; star < Stars.size(); ++star)
        Stars[star]->SetActive(static_cast<double>(star) < ad.starRating);
}
