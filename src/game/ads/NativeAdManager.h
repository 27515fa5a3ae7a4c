#pragma once

#include <list>

#include "engine/scene/PrefabSingleton.h"
#include "game/ads/NativeItem.h"

/// Keeps a fresh native ad for each position, for the whole run. A position without a slot is ignored.
class NativeAdManager : public PrefabSingleton<NativeAdManager> {
public:
    std::list<NativeItem> nativeAds;
    /// How long an ad is held.
    int validSeconds = 3600;

    void LoadAds();
    void GetAds(NativePosition position, NativeItem::AdHandler callback);
    void UpdateAd(NativePosition position);
    void ReloadAd(NativePosition position);

    COMPONENT(NativeAdManager, Component, FIELDS(validSeconds))

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    NativeItem* SlotAt(NativePosition position);
};
