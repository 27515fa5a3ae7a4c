/*
 * Plays the app-open ad of the title screen and the native ad row of the shop against scripted
 * loads. A test decides when a load ends and how long the game then waits, and checks when the
 * player is let go on, which ad is shown and what the row displays.
 */
#include "engine/markup/Template.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/ShopNativeAdsItem.h"
#include "tests/game/ads/ScriptedAds.h"
#include "tests/support/OutsideTest.h"

namespace {

class AppOpenAdTest : public OutsideTest {
protected:
    // The scripted service is a member and so already in place when Init runs.
    AppOpenAdTest() { Manager().Init(240); }

    static AppOpenAdManager& Manager() { return AppOpenAdManager::Instance(); }
    // Counting the calls shows both that the game goes on and that it does so only once.
    void FinishLoading() {
        Manager().WaitNextGotoInGame([this] { ++departures; });
    }

    ScriptedAds& ads = Replace<ScriptedAds>(services.ads);
    int departures = 0;
};

// Nothing happens up to 4.9 seconds; after 9.9 seconds the game has gone on exactly once.
TEST_F(AppOpenAdTest, WithoutAnAdTheTitleWaitsFiveSeconds) {
    Manager().ShowOpenTitle();
    FinishLoading();
    Live(4.9);
    EXPECT_EQ(departures, 0);
    Live(5);
    EXPECT_EQ(departures, 1);
}

// The ad on the title screen uses up the next chance, so the first ShowOpenAds is refused although
// an ad is loaded. After 241 minutes, against the 240 given to Init, that ad is too old and a
// fresh load is needed.
TEST_F(AppOpenAdTest, AfterTheTitlesAdOneChanceIsPassedOverAndAnOldAdIsNeverShown) {
    ads.EndLoad();
    Manager().ShowOpenTitle();
    FinishLoading();
    ads.Watch(true);
    Live(0.1);
    EXPECT_EQ(departures, 1);

    ads.EndLoad();
    EXPECT_FALSE(Manager().ShowOpenAds());
    PassTime(TimeSpan::FromMinutes(241));
    EXPECT_FALSE(Manager().ShowOpenAds());
    ads.EndLoad();
    EXPECT_TRUE(Manager().ShowOpenAds());
    ads.Watch(true);
    // Longer than the five seconds of the title's wait, which must not let the player go a second
    // time.
    Live(6);
    EXPECT_EQ(ads.shownCount, 2);
    EXPECT_EQ(departures, 1);
}

using NativeAdTest = OutsideTest;

TEST_F(NativeAdTest, AViewWaitsOutAFailedLoadAndFollowsItsSlotAnHourLater) {
    auto& ads = Replace<ScriptedAds>(services.ads);
    const auto endLoads = [&](std::optional<double> stars) {
        Live(0.1);
        const auto ad = stars ? std::make_shared<NativeAd>() : nullptr;
        if (ad) ad->starRating = *stars;
        // The list is emptied before the callbacks run, so a load requested from within one waits
        // for the next call.
        for (const auto& onLoaded : std::exchange(ads.nativeLoads, {})) onLoaded(ad);
    };
    const auto view = Build("<Canvas><NativeAdRow/></Canvas>")->GetInChildren<ShopNativeAdsItem>();
    const auto shownStars = [&] {
        return std::ranges::count_if(view->Stars, [](auto star) { return star->IsActive(); });
    };

    endLoads(std::nullopt);
    Live(9.5);
    EXPECT_TRUE(view->Loading->IsActive() && ads.nativeLoads.empty());
    Live(1);
    endLoads(4.2);
    EXPECT_FALSE(view->Loading->IsActive());
    // A star that has begun counts in full: 4.2 lights five, and 2.0 below lights two.
    EXPECT_EQ(shownStars(), 5);

    PassTime(TimeSpan::FromHours(1));
    endLoads(2.0);
    EXPECT_EQ(shownStars(), 2);
}

}  // namespace
