#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// Draws what the local services show. The game implements it; this base closes everything unseen.
/// Each operation calls `onClosed` exactly once, and may do so inside the call.
class Presenter {
public:
    using Details = std::vector<std::pair<std::string, std::string>>;

    virtual ~Presenter() = default;

    virtual void ShowHouseAd(std::function<void(bool wasWatched)> onClosed) { onClosed(true); }
    virtual void ShowOfferwall(std::function<void()> onClosed) { onClosed(); }
    /// `details` are the labels and values that a player quotes when asking for help.
    virtual void ShowSupport(const Details& /*details*/, std::function<void()> onClosed) { onClosed(); }
    virtual void ShowWebPage(const std::string& /*title*/, const std::string& /*url*/, std::function<void()> onClosed) {
        onClosed();
    }
    /// A board of best scores, with this player's best on it when there is one.
    virtual void ShowLeaderboard(const std::string& /*leaderboard*/, std::optional<long long> /*best*/,
                                 std::function<void()> onClosed) {
        onClosed();
    }
};
