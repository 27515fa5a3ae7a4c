/*
 * Adds buffs to the manager and steps the world frame by frame, then reads what the buffs change:
 * the auto-click's static state, a stat's factor and a card's cool time. The tests cover
 * replacement and time limits, and which buffs a defeat, a pause or a world reset affects.
 */
#include "engine/scene/World.h"
#include "game/battle/InGameManager.h"
#include "game/battle/buffs/BuffAutoClick.h"
#include "game/battle/buffs/BuffCardCoolTime.h"
#include "game/battle/buffs/BuffManager.h"
#include "game/core/EventManager.h"
#include "game/core/StatBuff.h"
#include "game/core/Stats.h"
#include "game/core/TimeManager.h"
#include "tests/support/RulesTest.h"

namespace {
class BuffManagerTest : public RulesTest {
protected:
    template <class Kind, class... Arguments>
    static void Add(Arguments... arguments) {
        BuffManager::Instance().AddBuff(std::make_unique<Kind>(arguments...));
    }

    static void Play(double seconds) {
        // A fraction of a frame is rounded up to a whole one; 9.5 seconds give 570 frames.
        for (int frame = 0; frame < seconds * 60; ++frame) World::RunFrame(1.0 / 60);
    }
};

TEST_F(BuffManagerTest, ABoughtAutoClickReplacesTheFreeOneAndRunsItsFullTime) {
    int finishes = 0;
    Events().onFinishAutoClickBuff.Add([&finishes] { ++finishes; });
    Add<BuffAutoClick>(5.0f, false);
    Play(2);
    Add<BuffAutoClick>(10.0f, true);
    Play(9.5);
    EXPECT_TRUE(BuffAutoClick::enabled);
    EXPECT_TRUE(BuffAutoClick::paid);
    EXPECT_NEAR(BuffAutoClick::remain().totalSeconds(), 0.5, 0.05);
    Play(1);
    EXPECT_FALSE(BuffAutoClick::enabled);
    // One finish is for the free buff that was replaced, the other for the bought one that ran
    // out.
    EXPECT_EQ(finishes, 2);
}

TEST_F(BuffManagerTest, TheTestersSwitchCutsEveryAutoClickToTenSeconds) {
    InGameManager::debugAutoClick = true;
    Add<BuffAutoClick>(300.0f, true);
    Add<BuffAutoClick>(4.0f, false);
    // The switch only sets an upper limit, so 4 s stays 4 s.
    EXPECT_NEAR(BuffAutoClick::remain().totalSeconds(), 4, 0.05);
    Add<BuffAutoClick>(300.0f, true);
    Play(10.5);
    EXPECT_FALSE(BuffAutoClick::enabled);

    InGameManager::debugAutoClick = false;
    Add<BuffAutoClick>(300.0f, true);
    Play(10.5);
    EXPECT_TRUE(BuffAutoClick::enabled);
}

TEST_F(BuffManagerTest, ADefeatEndsStatBonusesButNotTheAutoClick) {
    Add<StatBuff>(30.0f, Stats::Key::DamageByCard, std::vector<std::string>{Stats::Target::All}, 50.0);
    Add<BuffAutoClick>(30.0f, false);
    // The 50 is a percentage: 1 + 50 / 100 = 1.5.
    EXPECT_NEAR(Stats::Instance().Get(Stats::Key::DamageByCard), 1.5, 1e-6);
    Events().onChangeDefeat.Raise(true);
    Play(0.1);
    EXPECT_NEAR(Stats::Instance().Get(Stats::Key::DamageByCard), 1, 1e-6);
    EXPECT_TRUE(BuffAutoClick::enabled);
}

TEST_F(BuffManagerTest, ACoolTimeWaitsOutAPauseAndNothingOutlastsTheScene) {
    Save().AddKaijuCard("Card_Skitter");
    const auto card = Save().GetKaijuCard("Card_Skitter");
    Add<BuffCardCoolTime>("Card_Skitter");
    Add<BuffAutoClick>(30.0f, false);
    const float full = card->coolTime;
    Play(1);
    TimeManager::Instance().PauseBuildingUnit();
    Play(3);
    // Only the 1 s before the pause counts for the card, while the auto-click loses all 4 s: 30 -
    // 4 = 26.
    EXPECT_NEAR(card->coolTime, full - 1, 0.05);
    EXPECT_NEAR(BuffAutoClick::remain().totalSeconds(), 26, 0.05);

    // The card comes from the save and is still there after the reset, so a cool time left on it
    // would carry over.
    World::Reset();
    EXPECT_EQ(card->coolTime, 0);
    EXPECT_FALSE(BuffAutoClick::enabled);
}
}  // namespace
