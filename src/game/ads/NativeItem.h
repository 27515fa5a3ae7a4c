#pragma once

#include <memory>
#include <string>

#include "engine/scene/Handler.h"
#include "game/core/DateTime.h"

struct NativeAd;

/// The places where the game draws an ad itself.
enum class NativePosition { Defeat, ShopTop, CashItem, AutoClickShopTop, AutoClickCashItem };

/// The slot of one native ad: it loads an ad, holds it for a while and tells its view about it.
class NativeItem : public Tracked {
public:
    /// The ad is null when none could be loaded.
    using AdHandler = Handler<std::shared_ptr<NativeAd>>;

    NativeItem(NativePosition position, std::string adUnitId) : position(position), m_AdUnitId(std::move(adUnitId)) {}

    const NativePosition position;

    void Config(int seconds) { validSeconds = seconds; }
    bool isReloadTiming() const { return DateTime::UtcNow() > expireTime; }
    /// Does nothing while a load is running.
    void LoadNativeAd();
    /// Tells the view about the held ad, or replaces the ad when its time is up.
    void UpdateAd();
    /// Makes `callback` the slot's view, and updates it.
    void GetAds(AdHandler callback);

private:
    void OnLoadResult(const std::shared_ptr<NativeAd>& ad);

    std::string m_AdUnitId;
    std::shared_ptr<NativeAd> nativeAd;
    DateTime expireTime;
    int validSeconds = 3600;
    bool isWaitResponse = false;
    AdHandler updateCallback;
};
