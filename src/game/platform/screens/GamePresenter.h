#pragma once

#include "services/Presenter.h"

/// Shows what the local services ask for with the game's own screens.
class GamePresenter : public Presenter {
public:
    void ShowHouseAd(std::function<void(bool wasWatched)> onClosed) override;
    void ShowOfferwall(std::function<void()> onClosed) override;
    void ShowSupport(const Details& details, std::function<void()> onClosed) override;
    /// The terms have a page of their own; every other address leads to the support page.
    void ShowWebPage(const std::string& title, const std::string& url, std::function<void()> onClosed) override;
    void ShowLeaderboard(const std::string& leaderboard, std::optional<long long> best,
                         std::function<void()> onClosed) override;
};
