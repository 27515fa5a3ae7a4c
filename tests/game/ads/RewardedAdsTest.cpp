/*
 * Follows a rewarded ad from the request to the single result its caller gets. Show puts up the
 * spinner and pauses the monsters, the test then ends the load and plays the ad through
 * ScriptedAds, and the result lands in a list. The tests cover a watched, a skipped and a failed
 * ad, a load that takes too long, one announced before it is needed, and the popup that offers an
 * ad.
 */
#include "engine/markup/Template.h"
#include "engine/scene/Time.h"
#include "game/ads/AdPopup.h"
#include "game/core/EventManager.h"
#include "game/core/TimeManager.h"
#include "game/platform/MainThreadActions.h"
#include "game/ui/PopupController.h"
#include "tests/game/ads/ScriptedAds.h"
#include "tests/support/OutsideTest.h"

namespace {

using enum AdsResult;
using testing::ElementsAre;
using testing::IsEmpty;

class RewardedAdsTest : public OutsideTest {
protected:
    RewardedAdsTest() { EnterBattle(); }

    // Can be called again within a test, as a new battle scene would be; from then on controller
    // means the new one.
    void EnterBattle() {
        Scenes::LoadNow("Empty");
        const Ref<SceneObject> root = SceneObject::Create("Battle");
        MainThreadActions::Make(*root);
        controller = root->Add<AdsController>();
        controller->Init();
    }

    // Each report is appended, so a result given twice shows up as a second entry.
    void Show(AdsType type) {
        controller->Show(type, [this](AdsResult result) { results.push_back(result); });
    }

    // The frames between the load and Watch are needed: the ad is shown in them, and only then
    // does ads.shown hold its events.
    void LoadAndWatch(bool toTheEnd) {
        ads.EndLoad();
        RunFrames();
        EXPECT_FALSE(IsSpinning());
        ads.Watch(toTheEnd);
        RunFrames();
    }

    static int Pauses() { return TimeManager::Instance().pauseMonsterCount(); }

    ScriptedAds& ads = Replace<ScriptedAds>(services.ads);
    Ref<AdsController> controller;
    std::vector<AdsResult> results;
};

// The log carries the boost level of the city, 3, after the ad type, and the waiting time cut to
// two decimals: 12.349 becomes 12.34, not 12.35.
TEST_F(RewardedAdsTest, AWatchedAdHoldsTheBattlePaysIsLoggedAndLoadsItsSuccessor) {
    SignIn();
    Save().currentCity()->boostLevel = 3;
    Show(AdsType::DefenseFailureBoost);
    EXPECT_TRUE(IsSpinning() && controller->isShow());
    EXPECT_EQ(Pauses(), 1);
    PassTime(TimeSpan::FromSeconds(12.349));
    LoadAndWatch(true);

    EXPECT_THAT(results, ElementsAre(Finished));
    EXPECT_FALSE(controller->isShow());
    EXPECT_EQ(Pauses(), 0);
    EXPECT_THAT(records.all.back().json,
                testing::StartsWith(R"({"adinfo":"DefenseFailureBoost3","adviewendtype":"Finished",)"
                                    R"("placementname":"Aos_boost_bidding","placementid":"Aos_boost_bidding",)"
                                    R"("recordtime":12.34,"rewardarray":null,)"));
    // The next load has already been started by the time the result is in, and it is for another
    // unit than the ad just watched.
    EXPECT_EQ(ads.EndLoad(), "Aos_defense_bidding");
    // Outlasts the thirty seconds allowed for a load, so a timer left running would add a second
    // result.
    RunSeconds(31);
    EXPECT_EQ(results.size(), 1);
}

// An ad can fail while loading or when it is to be shown. Both ways end the pause and the spinner
// within half a second, but the caller hears of it only after the player closes the notice.
TEST_F(RewardedAdsTest, AFailureResumesTheBattleAtOnceButIsReportedWhenItsNoticeCloses) {
    const std::function<void()> failures[] = {
        [&] { ads.EndLoad(false); },
        [&] {
            ads.EndLoad();
            RunFrames();
            ads.shown.onFailedToShow();
        },
    };
    for (const auto& fail : failures) {
        results.clear();
        Show(AdsType::Movie);
        fail();
        RunSeconds(0.5);
        EXPECT_FALSE(IsSpinning());
        EXPECT_EQ(Pauses(), 0);
        EXPECT_THAT(results, IsEmpty());
        Notice().OkEvent();
        RunSeconds(31);
        EXPECT_THAT(results, ElementsAre(Failed));
    }
}

// With the time scale at zero only real time can end the wait. The limit also has to hold for a
// load that was announced before Show, where Show finds it already under way.
TEST_F(RewardedAdsTest, ALoadThatNeverEndsFailsOnceAfterThirtyRealSeconds) {
    Time::SetScale(0);
    for (const bool wasAnnounced : {false, true}) {
        results.clear();
        const AdsType type = wasAnnounced ? AdsType::LoginBonus : AdsType::Movie;
        if (wasAnnounced) Events().onRequestAD.Raise(type);
        Show(type);
        RunSeconds(29.5);
        EXPECT_TRUE(IsSpinning());
        RunSeconds(1);
        EXPECT_FALSE(IsSpinning());
        EXPECT_EQ(Pauses(), 0);
        Notice().CancelEvent();

        // The load ends after it was given up: its ad must not be shown and no second result may
        // follow. It also clears the queue for the next round.
        ads.EndLoad();
        RunSeconds(1);
        EXPECT_THAT(results, ElementsAre(Failed));
        EXPECT_EQ(ads.shownCount, 0);
    }
}

// An announced load for one unit is overtaken by Show for another. When the older one ends first,
// its ad is not shown and the wait goes on for the newer.
TEST_F(RewardedAdsTest, EachSceneCanAnnounceAnAdAndOnlyTheLatestLoadCounts) {
    EnterBattle();
    controller->Init();
    Events().onRequestAD.Raise(AdsType::ComBack);
    Show(AdsType::AutoClick);
    EXPECT_EQ(ads.EndLoad(), "Aos_return_bidding");
    RunFrames();
    EXPECT_EQ(ads.shownCount, 0);
    LoadAndWatch(false);
    EXPECT_THAT(results, ElementsAre(Skipped));

    // This ends the load that followed the skipped ad. With that ad ready, an announcement starts
    // no further load.
    ads.EndLoad();
    Events().onRequestAD.Raise(AdsType::AutoClick);
    EXPECT_THAT(ads.loads, IsEmpty());
}

// The offer loads its ad as soon as it opens, before the click. The pause lasts until the ad is
// over, whether it was watched to the end or not.
TEST_F(RewardedAdsTest, AnOfferHoldsTheBattleUntilItsAdHasEnded) {
    const Ref<SceneObject> screen = Build("<Canvas><PopupLayer><AdPopup/></PopupLayer></Canvas>");
    PopupController::InitAllBelow(*screen);
    AdPopup& offer = *screen->GetInChildren<AdPopup>(Search::All);
    std::string paid;
    for (const bool toTheEnd : {true, false}) {
        offer.Enqueue({"", "", "", "Rodad", "20"});
        offer.SetWatchedAdsCallback([&] { paid += "full "; }, [&] { paid += "small"; });
        RunSeconds(0.5);
        EXPECT_EQ(ads.loads.size(), 1);
        offer.OnClickView();
        RunSeconds(0.5);
        EXPECT_EQ(Pauses(), 1);
        LoadAndWatch(toTheEnd);
        EXPECT_EQ(Pauses(), 0);
        EXPECT_THAT(ads.loads, IsEmpty());
    }
    // The first round adds "full " and the second "small", so each callback ran exactly once.
    EXPECT_EQ(paid, "full small");
}

}  // namespace
