/*
 * Loads one native ad, hands it to the registered callback, and swaps it for a new one when an
 * update comes after its expiry.
 */
#include "game/ads/NativeItem.h"

#include "services/Services.h"
#include "services/ads/AdService.h"

namespace {

constexpr int k_RetrySeconds = 10;

}  // namespace

void NativeItem::LoadNativeAd() {
    if (std::exchange(isWaitResponse, true)) return;
    nativeAd = nullptr;
    Services::Instance().ads->LoadNative(m_AdUnitId, AdHandler(this, &NativeItem::OnLoadResult));
}

void NativeItem::UpdateAd() {
    if (isWaitResponse) return;
    if (isReloadTiming()) {
        LoadNativeAd();
    } else {
        updateCallback(nativeAd);
    }
}

void NativeItem::GetAds(AdHandler callback) {
    updateCallback = std::move(callback);
    UpdateAd();
}

void NativeItem::OnLoadResult(const std::shared_ptr<NativeAd>& ad) {
    isWaitResponse = false;
    nativeAd = ad;
    // A failed load expires after 10 seconds instead of validSeconds, so an update after that
    // tries again.
    expireTime = DateTime::UtcNow().AddSeconds(ad ? validSeconds : k_RetrySeconds);
    if (ad) updateCallback(ad);
}
