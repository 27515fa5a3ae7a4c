#pragma once

#include "game/core/DateTime.h"
#include "game/shop/panels/ShopConfirmPanel.h"

/// The free supply pack's panel, on network time: it offers the pack once the wait is over, and until then an ad
/// that shortens the wait, which rests for a short cool-down after each use. It opens only once the time has come.
class ShopAdsConfirmPanel : public ShopConfirmPanel {
public:
    /// Covers the ad's button during the cool-down, and swallows its taps.
    Ref<SceneObject> adsDelay;
    Ref<Text> adsDelayText;

    /// The cost text is the ad's, and is not asked for.
    void Init(const ShopData& product, Handler<const ShopData&> onPurchase, Handler<const ShopData&> onClickInfoButton,
              const std::string& costText = {}) override;
    void OnClick() override;
    void ClosePanel() override;
    void UpdateServerTime();

    bool doFree() const { return m_DoFree; }
    DateTime serverTime() const { return m_ServerTime; }

    COMPONENT(ShopAdsConfirmPanel, ShopConfirmPanel, FIELDS(adsDelay, adsDelayText))

protected:
    void OnFrame() override;

private:
    void Open(const ShopData& product, Handler<const ShopData&> onPurchase, Handler<const ShopData&> onClickInfo,
              DateTime now);
    void UpdateUI();
    void OnAdWatched();

    bool m_DoFree = false;
    bool m_Initialized = false;
    int m_AdsSubtractHour = 0;
    DateTime m_ServerTime;
};
