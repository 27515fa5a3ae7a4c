/*
 * Maps each request of the local services to a named ServiceScreen, with a list of texts to fill
 * it and two callbacks for the ways it can end. Apart from the house ad, both ends run the same
 * onClosed.
 */
#include "game/platform/screens/GamePresenter.h"

#include "game/core/StringUtils.h"
#include "game/platform/screens/ServiceScreen.h"

void GamePresenter::ShowHouseAd(std::function<void(bool)> onClosed) {
    // Here the two ends differ: the first reports the ad as watched, the second as not.
    ServiceScreen::Open("HouseAd", {}, [onClosed] { onClosed(true); }, [onClosed] { onClosed(false); });
}

void GamePresenter::ShowOfferwall(std::function<void()> onClosed) {
    ServiceScreen::Open("OfferwallPage", {}, onClosed, onClosed);
}

void GamePresenter::ShowSupport(const Details& details, std::function<void()> onClosed) {
    std::vector<std::string> parameters;
    for (const auto& [label, value] : details) {
        const std::string caption = ToGameText("Support_" + label);
        // Captions and values alternate in one flat list; a label without a game text stands for
        // itself.
        parameters.push_back(caption.empty() ? label : caption);
        parameters.push_back(value);
    }
    ServiceScreen::Open("SupportPage", std::move(parameters), onClosed, onClosed);
}

void GamePresenter::ShowWebPage(const std::string& title, const std::string& url, std::function<void()> onClosed) {
    if (url.find("/terms/") == std::string::npos) {
        ShowSupport({}, std::move(onClosed));
    } else {
        ServiceScreen::Open("TermsPage", {title}, onClosed, onClosed);
    }
}

void GamePresenter::ShowLeaderboard(const std::string& leaderboard, std::optional<long long> best,
                                    std::function<void()> onClosed) {
    // A best of 0 is still shown as a number; the text is for no score at all.
    const std::string score = best ? FormatNumber(static_cast<int64_t>(*best)) : ToGameText("Leaderboard_NoScore");
    // A board's id is the service's, not a name for the player; the texts give the name where they have one.
    const std::string name = ToGameText("Leaderboard_" + leaderboard);
    ServiceScreen::Open("LeaderboardPage", {name.empty() ? leaderboard : name, score}, onClosed, onClosed);
}
