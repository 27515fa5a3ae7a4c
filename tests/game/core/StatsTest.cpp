/*
 * Checks the shared bonuses in Stats, the timed buffs that change them, the pause counters and the
 * game event listeners. A StatBuff adds its bonus through Stats when it starts and gives it back
 * when it finishes, and TimeManager decides whether the frames in between count. Buffs are updated
 * by hand here, once after each frame.
 */
#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"
#include "game/core/StatBuff.h"
#include "game/core/Stats.h"
#include "game/core/TimeManager.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;
using StatsTest = EngineTest;
using TimeManagerTest = EngineTest;
using GameEventTest = EngineTest;

TEST_F(StatsTest, BonusesAddWithinAnEntryAndMultiplyAcrossEntries) {
    Stats& stats = Stats::Instance();
    stats.Add(Stats::Key::Damage, Stats::Target::Air, 0.25);
    stats.Add(Stats::Key::Damage, Stats::Target::Air, 0.25);
    stats.Add(Stats::Key::Damage, 1);
    stats.Add(Stats::Key::ArtifactDamage, 2);
    stats.Add(Stats::Key::CityDamageTokyo, 4);
    // The two Air entries add up to 1 + 0.5, and the others give 1 + 1, 1 + 2 and 1 + 4. The Tokyo
    // bonus applies to Tokyo_New but not to Moon, and the Air bonus not to a Walker.
    EXPECT_EQ(stats.GetDamageMultiplier(Stats::Target::Air, "Tokyo_New"), 1.5 * 2 * 3 * 5);
    EXPECT_EQ(stats.GetDamageMultiplier(Stats::Target::Walker, "Moon"), 2 * 3);

    stats.Add(Stats::Key::CriticalRate, Stats::Target::Air, 0.25);
    stats.Add(Stats::Key::CriticalRate, 0.5);
    // Critical rates are added, not multiplied: 0.25 + 0.5 is 75 percent.
    EXPECT_EQ(stats.GetCriticalRatePercent(Stats::Target::Air), 75);
}

TEST_F(StatsTest, RemovingStopsAtZeroCreatesNothingAndAlwaysTells) {
    std::vector<std::string> changed;
    Events().onChangeStat.Add([&](const std::string& key) { changed.push_back(key); });
    Stats& stats = Stats::Instance();
    stats.Add("CoinBonus", 0.5);
    stats.Remove("CoinBonus", 2);
    // Nothing was added under this key, so its value stays at 1, but listeners are told all the
    // same.
    stats.Remove("MoveSpeed", 0.5);
    EXPECT_EQ(stats.Get("CoinBonus"), 0);
    EXPECT_EQ(stats.Get("MoveSpeed"), 1);
    EXPECT_THAT(changed, ElementsAre("CoinBonus", "CoinBonus", "MoveSpeed"));
}

TEST_F(StatsTest, ABuffCountsOnlyUnpausedTime) {
    StatBuff timed(1, Stats::Key::DamageByCard, {Stats::Target::Air}, 20);
    // A duration of -1 means no time limit: this buff outlasts all the frames below and ends with
    // OnDefeat.
    StatBuff untilDefeat(-1, Stats::Key::CriticalRate, {Stats::Target::All}, 5);
    const auto run = [&](int frames) {
        for (; frames > 0; --frames) {
            RunFrames();
            timed.OnUpdate();
            untilDefeat.OnUpdate();
        }
    };
    timed.OnStartBuff();
    // The odd fraction is 20 times the float 0.01 widened to double; 0.2 would fail this exact
    // comparison.
    EXPECT_EQ(Stats::Instance().GetDamageMultiplierByCard(Stats::Target::Air), 1 + 0.19999999552965164);

    TimeManager::Instance().PauseBuildingUnit();
    // These paused frames would be more than enough to end the buff if they counted.
    run(100);
    TimeManager::Instance().ResumeBuildingUnit();
    // Still running after 58 counted frames and over after 62, which brackets its one second.
    run(58);
    EXPECT_FALSE(timed.expired);
    run(4);
    EXPECT_TRUE(timed.expired);
    timed.OnFinishBuff();
    EXPECT_EQ(Stats::Instance().GetDamageMultiplierByCard(Stats::Target::Air), 1);

    EXPECT_FALSE(untilDefeat.expired);
    untilDefeat.OnDefeat();
    EXPECT_TRUE(untilDefeat.expired);
}

TEST_F(TimeManagerTest, SidesAreCountedApartAndASurplusResumeRepeatsTheNotice) {
    TimeManager& time = TimeManager::Instance();
    std::vector<bool> notices;
    time.onChangePauseBuildingUnit.Add([&](bool paused) { notices.push_back(paused); });
    time.PauseAll();
    time.PauseBuildingUnit();
    time.ResumeBuildingUnit();
    // Two pauses less one resume leave the side paused, so only the first pause has been
    // announced.
    EXPECT_THAT(notices, ElementsAre(true));
    time.ResumeBuildingUnit();
    // The count is already 0 and stays there, though the notice goes out again. Had it fallen to
    // -1, the next pause would not announce true.
    time.ResumeBuildingUnit();
    // PauseAll also paused the monsters, and the resumes above do not touch their count.
    EXPECT_TRUE(time.isPausedMonster());
    time.PauseBuildingUnit();
    EXPECT_THAT(notices, ElementsAre(true, false, false, true));
}

TEST_F(GameEventTest, OnlyEnabledListenersRespond) {
    const auto root = Build(R"(<Object><GameEvent id="alarm"/><GameEventListener gameEvent="alarm"/></Object>)");
    const auto listener = root->GetInChildren<GameEventListener>();
    const auto alarm = root->GetInChildren<GameEvent>();
    int responses = 0;
    listener->response.Add([&] {
        ++responses;
        // The listener switches itself off while responding, so the second Raise finds it
        // disabled.
        listener->SetActive(false);
    });
    alarm->Raise();
    alarm->Raise();
    EXPECT_EQ(responses, 1);
}

}  // namespace
