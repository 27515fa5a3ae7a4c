#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// What can happen to an ad once it is told to show. It ends with exactly one of the last two. Any may be empty.
struct AdEvents {
    std::function<void()> onOpened;
    std::function<void()> onRewardEarned;
    std::function<void()> onClicked;
    std::function<void()> onFailedToShow;
    std::function<void()> onClosed;
};

/// A loaded rewarded or app-open ad. It can be shown once, and goes on reporting even if this object is dropped.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual bool CanShow() const = 0;
    virtual void Show(AdEvents events) = 0;
};

/// An ad that the game draws itself. Pictures are sprite names and words are text ids.
struct NativeAd {
    virtual ~NativeAd() = default;

    /// Tells the ad that a part of it ("icon", "HeadLine"...) is on view, so that taps and impressions count.
    virtual bool RegisterView(std::string_view /*part*/) { return true; }

    std::string icon;
    std::string choicesLogo;
    std::string headline;
    std::string body;
    std::string advertiser;
    std::string callToAction;
    double starRating = 0;
};

/// Whether one source of ads is ready to serve.
struct AdNetworkStatus {
    std::string name;
    bool isReady = false;
};

/// Loads ads. A load that fails answers with a null ad.
class AdService {
public:
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>)>;

    virtual ~AdService() = default;

    virtual void Start(std::function<void(std::vector<AdNetworkStatus>)> onStarted) = 0;
    virtual void LoadRewarded(const std::string& unitId, LoadCallback onLoaded) = 0;
    virtual void LoadAppOpen(const std::string& unitId, LoadCallback onLoaded) = 0;
    virtual void LoadNative(const std::string& unitId, std::function<void(std::shared_ptr<NativeAd>)> onLoaded) = 0;
    /// Opens the billboards' channels for this app; the loads below wait for nothing else.
    virtual void StartBillboards(const std::string& appKey, const std::string& appId) = 0;
    /// Answers with the name of a sprite for the billboard on that channel, or with the empty text when there is no
    /// ad for it, so that the board plays its own clip.
    virtual void LoadBillboard(const std::string& channel, std::function<void(std::string)> onLoaded) = 0;
};
