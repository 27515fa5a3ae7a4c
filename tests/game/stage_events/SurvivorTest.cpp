/*
 * Checks the survivor who appears in the street: the route, the end of an outing, and the
 * conditions for sending one out. BuildStreet builds a manager with a single survivor from markup,
 * and the tests start outings with Spawn themselves. Positions are checked at set times along the
 * route, so the numbers in the markup and the waiting times belong together. CanSpawn is asked on
 * its own, with the stage, statistics, pause and survivor count changed one after another.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/core/EventManager.h"
#include "game/core/TimeManager.h"
#include "game/stage_events/survivors/Survivor.h"
#include "game/stage_events/survivors/SurvivorManager.h"
#include "game/state/StatisticsManager.h"
#include "tests/support/RulesTest.h"

namespace {
class SurvivorTest : public RulesTest {
protected:
    /// One survivor, who waves for half a second and then runs for a second, up and to the left.
    void BuildStreet(const std::string& looping) {
        AddAsset("animation", "Figure",
                 R"(<Animations><Animation name="Figure"><State name="Idle"/></Animation></Animations>)");
        // The spawn period of 100 is far longer than any of these tests run, so no outing starts
        // by itself. The run from (3, 0) to (0, 4) is 5 units long and takes one second at speed
        // 5.
        manager = Build(R"(<SurvivorManager spawnPeriod="100,100"><Survivor looping=")" + looping + R"(">
            <SpriteRenderer id="unit" with="Animator" animation="Figure" active="false">
              <SpriteRenderer id="msgBoxSpriteRenderer"><SpriteRenderer id="msgSpriteRenderer"/></SpriteRenderer>
            </SpriteRenderer>
            <SurvivorAction position="3,0" type="Jump" duration="0.5"/>
            <SurvivorAction position="0,4" type="Run" speed="5" showMsg="false"/>
        </Survivor></SurvivorManager>)")
                      ->Get<SurvivorManager>();
        survivor = manager->Object().GetInChildren<Survivor>();
    }

    Ref<SurvivorManager> manager;
    Ref<Survivor> survivor;
};
}  // namespace

TEST_F(SurvivorTest, OneWhoGoesOnceFollowsTheRouteAndLeavesUnrescued) {
    BuildStreet("ONCE");
    // The second time round, every way-point starts out done.
    for (int outing = 0; outing < 2; ++outing) {
        manager->Spawn();
        RunSeconds(0.4);
        // At 0.4 seconds the wave of 0.5 is still going on, at the first way-point.
        EXPECT_EQ(survivor->unit->Position(), Vec2(3, 0));
        RunSeconds(0.6);
        // At one second the run is half done, which puts the figure at (1.5, 2). The 0.2 allows
        // for a few hundredths of a second at speed 5.
        EXPECT_LT(glm::distance(survivor->unit->Position(), Vec2(1.5f, 2)), 0.2f);
        EXPECT_TRUE(survivor->unit->Get<SpriteRenderer>()->flipX);
        EXPECT_FALSE(survivor->msgBoxSpriteRenderer->IsActive());
        RunSeconds(0.7);
        // The route ends after 1.5 seconds, so at 1.7 the survivor is gone.
        EXPECT_FALSE(survivor->isOut());
    }
    EXPECT_EQ(Save().survivor(), 0);
}

TEST_F(SurvivorTest, OneWhoLoopsStaysUntilTheCityFalls) {
    BuildStreet("LOOP");
    manager->Spawn();
    // Ten seconds are more than six times the length of the route, so one who went once would have
    // left long ago.
    RunSeconds(10);
    EXPECT_TRUE(survivor->isOut());
    Events().onChangeDefeat.Raise(true);
    EXPECT_FALSE(survivor->isOut());
}

TEST_F(SurvivorTest, NobodyComesForABeginnerInAPauseOrBeyondTheLastCitizen) {
    BuildStreet("LOOP");
    const int firstStage = GameData::ConstantInt("Survivor_TutorialStartStage");
    Save().SetStage(firstStage - 1);
    EXPECT_FALSE(manager->CanSpawn());
    Save().SetStage(firstStage);
    EXPECT_TRUE(manager->CanSpawn());
    Save().SetStage(1);
    // A player who has travelled in time is no beginner any more, so stage 1 no longer holds
    // survivors back.
    StatisticsManager::Instance().SetStatistics("TimeTravel", 1);
    EXPECT_TRUE(manager->CanSpawn());

    TimeManager::Instance().PauseBuildingUnit();
    EXPECT_FALSE(manager->CanSpawn());
    // The pause is lifted first, so that the full number of survivors is the only reason left for
    // a refusal.
    TimeManager::Instance().ResumeBuildingUnit();
    Save().IncreaseSurvivor(GameData::ConstantInt("SurvivorMax"));
    EXPECT_FALSE(manager->CanSpawn());
}
