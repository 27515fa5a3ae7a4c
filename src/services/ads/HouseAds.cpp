#include "services/ads/HouseAds.h"

#include <utility>

#include "services/Presenter.h"
#include "services/Services.h"

namespace {

constexpr const char* k_Picture = "HouseAd_Icon";

/// An ad that plays once.
class HouseAd : public FullScreenAd {
public:
    HouseAd(std::function<void(const AdEvents&)> play, const Replies& replies)
        : m_Play(std::move(play)), m_Replies(replies) {}

    bool CanShow() const override { return m_Play != nullptr; }

    void Show(AdEvents events) override {
        if (!CanShow()) {
            m_Replies.Post(events.onFailedToShow);
            return;
        }
        m_Replies.Post(events.onOpened);
        std::exchange(m_Play, nullptr)(events);
    }

private:
    std::function<void(const AdEvents&)> m_Play;
    const Replies& m_Replies;
};

}  // namespace

void HouseAds::Start(std::function<void(std::vector<AdNetworkStatus>)> onStarted) {
    m_Replies.Post(std::move(onStarted), std::vector<AdNetworkStatus>{{"House", true}});
}

void HouseAds::LoadRewarded(const std::string&, LoadCallback onLoaded) {
    Load([this](const AdEvents& events) { PlayClip(events); }, std::move(onLoaded));
}

void HouseAds::LoadAppOpen(const std::string&, LoadCallback onLoaded) {
    Load([this](const AdEvents& events) { m_Replies.Post(events.onClosed); }, std::move(onLoaded));
}

void HouseAds::LoadNative(const std::string&, std::function<void(std::shared_ptr<NativeAd>)> onLoaded) {
    auto ad = std::make_shared<NativeAd>();
    ad->icon = k_Picture;
    ad->choicesLogo = "Icon_Ad";
    ad->headline = "HouseAd_Product";
    ad->body = "HouseAd_Slogan";
    ad->advertiser = "HouseAd_Advertiser";
    m_Replies.Post(std::move(onLoaded), std::move(ad));
}

void HouseAds::StartBillboards(const std::string&, const std::string&) {}

void HouseAds::LoadBillboard(const std::string&, std::function<void(std::string)> onLoaded) {
    m_Replies.Post(std::move(onLoaded), std::string());
}

void HouseAds::Load(std::function<void(const AdEvents&)> play, LoadCallback onLoaded) {
    m_Replies.Post(std::move(onLoaded), std::make_shared<HouseAd>(std::move(play), m_Replies));
}

void HouseAds::PlayClip(const AdEvents& events) {
    m_Services.presenter->ShowHouseAd([this, events](bool wasWatched) {
        if (wasWatched) m_Replies.Post(events.onRewardEarned);
        m_Replies.Post(events.onClosed);
    });
}
