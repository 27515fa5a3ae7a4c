/*
 * Owns one slot per ad position and forwards requests to it. OnCreated builds the slots, LoadAds
 * configures and fills them, and OnFrame reloads those that say they are due.
 */
#include "game/ads/NativeAdManager.h"

#include <algorithm>

#include "services/Services.h"

DEFINE_COMPONENT(NativeAdManager)

void NativeAdManager::LoadAds() {
    for (NativeItem& slot : nativeAds) {
        // Slots get the lifetime only here, so a changed `validSeconds` waits for the next
        // LoadAds.
        slot.Config(validSeconds);
        slot.LoadNativeAd();
    }
}

void NativeAdManager::GetAds(NativePosition position, NativeItem::AdHandler callback) {
    // For a position without a slot, the callback is dropped uncalled.
    if (NativeItem* slot = SlotAt(position)) slot->GetAds(std::move(callback));
}

void NativeAdManager::UpdateAd(NativePosition position) {
    if (NativeItem* slot = SlotAt(position)) slot->UpdateAd();
}

void NativeAdManager::ReloadAd(NativePosition position) {
    if (NativeItem* slot = SlotAt(position)) slot->LoadNativeAd();
}

void NativeAdManager::OnCreated() {
    using enum NativePosition;
    for (const NativePosition position : {Defeat, ShopTop, CashItem, AutoClickShopTop, AutoClickCashItem}) {
        // The positions share one ad unit but hold separate ads.
        nativeAds.emplace_back(position, Services::Instance().settings.ads.UnitOf("Native"));
    }
    Object().KeepAcrossScenes();
}

void NativeAdManager::OnFrame() {
    for (NativeItem& slot : nativeAds) {
        if (slot.isReloadTiming()) slot.LoadNativeAd();
    }
}

NativeItem* NativeAdManager::SlotAt(NativePosition position) {
    const auto slot = std::ranges::find(nativeAds, position, &NativeItem::position);
    // Points into the list, whose elements stay put when others are added.
    return slot == nativeAds.end() ? nullptr : &*slot;
}
