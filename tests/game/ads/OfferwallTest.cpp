/*
 * Checks which placements OfferwallManager asks for as the game goes on, and how currency earned
 * on the wall reaches the player. The wall is a local one that notes each request, while funnel
 * and attribution events are read from the fixture's records. Most tests call Connect first, which
 * starts the managers and then wipes what the launch itself left behind. Requests and mail take
 * several frames, so frames are run before the results are read.
 */
#include "game/ads/OfferwallManager.h"
#include "game/telemetry/AttributionManager.h"
#include "services/ads/LocalOfferwall.h"
#include "tests/support/OutsideTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The local wall, which also notes the placements it is asked for and can be unplugged.
struct WatchedOfferwall : LocalOfferwall {
    using LocalOfferwall::LocalOfferwall;

    // A test can take the connection away but cannot feign one: the local wall has to be connected
    // as well.
    bool isConnected() const override { return LocalOfferwall::isConnected() && !isUnplugged; }
    // The name is noted before the request is passed on, so it is already in the list when the
    // answer arrives.
    void RequestContent(const std::string& placement, std::function<void(Content)> onDone) override {
        requests.push_back(placement);
        LocalOfferwall::RequestContent(placement, std::move(onDone));
    }

    std::vector<std::string> requests;
    bool isUnplugged = false;
};

class OfferwallTest : public OutsideTest {
protected:
    // Brings the managers to the state of a running game and forgets the launch, so that a test
    // sees only its own events.
    void Connect() {
        OfferwallManager::Instance().Init();
        AttributionManager::Instance().Init();
        RunFrames(3);
        records.all.clear();
        wall.requests.clear();
    }

    // Put in place while the fixture is constructed, so the manager already meets this wall in
    // Init.
    WatchedOfferwall& wall = Replace<WatchedOfferwall>(services.offerwall, services);
};

// Events sent before Init or while the wall is unplugged are dropped, not kept for later, and
// getting the connection back does not announce the launch a second time.
TEST_F(OfferwallTest, OnlyTheFirstConnectionAnnouncesTheLaunch) {
    OfferwallManager::SendFunnel("before Init");
    OfferwallManager::Instance().Init();
    RunFrames(3);
    wall.isUnplugged = true;
    OfferwallManager::SendFunnel("lost");
    wall.isUnplugged = false;
    RunFrames(3);
    EXPECT_THAT(records.Take("funnel"), ElementsAre("01_AppLaunch"));
    EXPECT_THAT(wall.requests, ElementsAre("01_AppLaunch"));
}

// While a placement has nothing to show, the next, more general one is asked for. Stage 30 in
// Tokyo has a placement of its own and takes three steps; stage 700 has none and starts at the
// city's boss. A city without placements asks for nothing.
TEST_F(OfferwallTest, ADefeatFallsThroughToEverMoreGeneralPlacements) {
    Connect();
    const std::tuple<const char*, int, std::vector<std::string>> cases[] = {
        {"Tokyo_New", 30, {"06_S_Tokyo_30_fail", "06_Tokyo_Boss_fail", "13_Boss_fail"}},
        {"Tokyo_New", 700, {"06_Tokyo_Boss_fail", "13_Boss_fail"}},
        {"London_New", 100, {"07_S_London_100_fail", "07_S_London_Boss_fail", "13_Boss_fail"}},
        {"Sydney", 10, {"08_S_Sysdney_Boss_fail", "13_Boss_fail"}},
        {"Moon", 10, {}},
    };
    for (const auto& [city, stage, placements] : cases) {
        OfferwallManager::RequestPlacementStageFail(city, stage);
        RunFrames(10);
        // Taking the list also empties it for the next case.
        EXPECT_EQ(std::exchange(wall.requests, {}), placements);
    }
}

// Before any time travel the stages 12, 25 and 40 count, after one only 25 and 40 under their
// second names, after two none. Stage 21 and London leave no trace in any round.
TEST_F(OfferwallTest, ClearedStagesCountInTokyoUntilTheSecondTimeTravel) {
    Connect();
    for (const int timeTravels : {0, 1, 2}) {
        Save().SetStatistics("TimeTravel", timeTravels);
        for (const int stage : {12, 21, 25, 40}) OfferwallManager::ClearStage("Tokyo_New", stage);
        OfferwallManager::ClearStage("London_New", 40);
    }
    EXPECT_THAT(records.Take("funnel"), ElementsAre("16_Tokyo_stage12", "27_Tokyo_stage25", "29_Tokyo_stage40",
                                                    "33_Tokyo_stage25_2nd", "35_Tokyo_stage40_2nd"));
    // Three rounds clear stage 40, yet each attribution event is sent once.
    EXPECT_THAT(records.Take("attribution"), ElementsAre("Stage_Clear_40", "First_Rebirth_Start"));
}

// The wall reports its 250 while the save is started but not yet loaded. Nothing may be written
// then, or the stored progress would be replaced by an empty one.
TEST_F(OfferwallTest, ABalanceWaitsForTheSaveAndThenArrivesAsOneMail) {
    Save().IncreaseRodad(7);
    Save().AddMail("Old", "Coin", 1);
    Save().SaveAll();
    const std::string core = Store().GetString("Core");
    SaveData::DestroyInstance();
    Save().Init();
    wall.Award(250, {});
    Connect();
    wall.onCurrencyEarned();
    RunFrames(10);
    // The stored text is compared whole, so any write in between would show.
    EXPECT_EQ(Store().GetString("Core"), core);

    // Nobody else asks again: the manager does once the save is there.
    Save().LoadPrevOrSaveFirst();
    RunFrames(10);
    Restart();
    // The old mail and one reward: the balance must not be paid twice, although the wall was both
    // connected and told of the earning before the save was there.
    ASSERT_EQ(Save().GetMailBox().size(), 2);
    const MailItem& mail = *Save().GetMailBox().back();
    EXPECT_EQ(std::tie(mail.title, mail.type, mail.value), std::tuple("OfferwallReward", "Rodad", 250));
}

// Earnings arrive as mail, so with no room for one the wall is not even requested, and no spinner
// is left behind.
TEST_F(OfferwallTest, TheWallStaysShutWhileTheMailboxIsFull) {
    Connect();
    while (Save().isPossibleAddMail() == SaveData::MailBoxCode::ok) Save().AddMail("Old", "Coin", 1);
    OfferwallManager::Instance().ShowOfferwall(OfferwallPlacement::offerwall_Shop);
    EXPECT_THAT(wall.requests, IsEmpty());
    EXPECT_FALSE(IsSpinning());
}

}  // namespace
