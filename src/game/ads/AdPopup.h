#pragma once

#include "game/ads/AdRewardDisplay.h"
#include "game/ads/AdsController.h"

/// Offers an ad for the full UFO bonus. A player who declines, skips the ad or cannot get one has the consolation.
class AdPopup : public AdRewardDisplay {
public:
    Ref<Button> viewButton;
    /// The scene's own is found when markup names none.
    Ref<AdsController> adsController;

    void Init(const PopupInfo& popupInfo) override;
    /// Without `subCallback`, the consolation of the previous offer stays.
    void SetWatchedAdsCallback(Callback adsCallback, Callback subCallback = {});
    void OnClickView();

    COMPONENT(AdPopup, AdRewardDisplay, FIELDS(viewButton), OPTIONAL(adsController), ACTIONS(OnClickView))

protected:
    void OnCreated() override;

private:
    void OnAdResult(AdsResult result);

    AdsType tempAdsType = AdsType::None;
    Callback m_AdsCallback;
    Callback m_AdsSubCallback;
};
