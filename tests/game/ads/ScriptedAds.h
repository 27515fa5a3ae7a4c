/*
 * Stands in for the ad service and keeps each load callback in a queue instead of answering it.
 * EndLoad answers the oldest one with an ad or with null, showing that ad leaves its events in
 * shown, and Watch then plays them.
 */
#pragma once

#include <deque>

#include "services/ads/AdService.h"

/// An ad service whose loads end, and whose ads report, when the test says so.
struct ScriptedAds : AdService {
    struct Load {
        std::string unitId;
        LoadCallback onLoaded;
    };

    // Refers back to the service that made it, so it must not outlive that service.
    struct Ad : FullScreenAd {
        explicit Ad(ScriptedAds& service) : service(service) {}
        bool CanShow() const override { return !wasShown; }
        // Only the events of the ad shown last are kept, so Watch always speaks for that one.
        void Show(AdEvents events) override {
            wasShown = true;
            ++service.shownCount;
            service.shown = std::move(events);
        }

        ScriptedAds& service;
        bool wasShown = false;
    };

    void Start(std::function<void(std::vector<AdNetworkStatus>)>) override {}
    void LoadRewarded(const std::string& unitId, LoadCallback onLoaded) override {
        loads.push_back({unitId, std::move(onLoaded)});
    }
    // Shares the queue of the rewarded loads, so EndLoad ends whichever came first.
    void LoadAppOpen(const std::string& unitId, LoadCallback onLoaded) override {
        LoadRewarded(unitId, std::move(onLoaded));
    }
    void LoadNative(const std::string&, std::function<void(std::shared_ptr<NativeAd>)> onLoaded) override {
        nativeLoads.push_back(std::move(onLoaded));
    }
    void StartBillboards(const std::string& appKey, const std::string&) override { billboardKey = appKey; }
    void LoadBillboard(const std::string& channel, std::function<void(std::string)> onLoaded) override {
        billboardLoads.emplace_back(channel, std::move(onLoaded));
    }

    /// Ends the oldest load, and gives its ad unit.
    std::string EndLoad(bool succeeds = true) {
        // The load is copied out and removed before its callback runs, as the callback may queue a
        // new one. Without a waiting load, at throws and the test fails.
        const Load load = loads.at(0);
        loads.pop_front();
        load.onLoaded(succeeds ? std::make_shared<Ad>(*this) : nullptr);
        return load.unitId;
    }

    void Watch(bool toTheEnd) const {
        // A copy, because a callback may show another ad and overwrite shown while these events
        // still run. The reward comes between opening and closing, and is left out when nobody
        // listens for it.
        const AdEvents events = shown;
        events.onOpened();
        if (toTheEnd && events.onRewardEarned) events.onRewardEarned();
        events.onClosed();
    }

    std::deque<Load> loads;
    std::vector<std::function<void(std::shared_ptr<NativeAd>)>> nativeLoads;
    std::string billboardKey;
    std::vector<std::pair<std::string, std::function<void(std::string)>>> billboardLoads;
    AdEvents shown;
    int shownCount = 0;
};
