#pragma once

#include "services/ads/AdService.h"
#include "services/support/Replies.h"

class Services;

/// The game's own ads, which always load: a short clip for a reward, a house picture for native ads, and an app-open ad
/// that opens and closes unseen. Billboards get no ad, and play the game's own clips.
class HouseAds : public AdService {
public:
    explicit HouseAds(Services& services) : m_Services(services) {}

    void Start(std::function<void(std::vector<AdNetworkStatus>)> onStarted) override;
    void LoadRewarded(const std::string& unitId, LoadCallback onLoaded) override;
    void LoadAppOpen(const std::string& unitId, LoadCallback onLoaded) override;
    void LoadNative(const std::string& unitId, std::function<void(std::shared_ptr<NativeAd>)> onLoaded) override;
    void StartBillboards(const std::string& appKey, const std::string& appId) override;
    void LoadBillboard(const std::string& channel, std::function<void(std::string)> onLoaded) override;

private:
    void Load(std::function<void(const AdEvents&)> play, LoadCallback onLoaded);
    void PlayClip(const AdEvents& events);

    Services& m_Services;
    Replies m_Replies;
};
