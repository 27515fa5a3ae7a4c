/*
 * Builds the stage's moving props from markup, lets time pass and compares where they are or which
 * state they show. The last test needs no world and only matches names.
 */
#include "engine/animation/Animator.h"
#include "game/battle/props/CitizenManager.h"
#include "game/core/EventManager.h"
#include "game/core/TimeManager.h"
#include "tests/support/EngineTest.h"

using PropsTest = EngineTest;

TEST_F(PropsTest, APingPongRoamerRestsAtEachEndOfItsSlope) {
    const auto car = Build(R"(<IsoMovement moveType="PingPong" position="0,1" startX="-2" endX="2" XYRate="0.5"
                                           speed="100" delayMinMaxOnEndPoint="1,1"/>)");
    // The car crosses the 4 units in 0.04 s and rests for 1 s, so both checks fall within a rest.
    // Its height drops by 0.5 per unit of x: 1 - 0.5 × 2 = 0 at one end and 1 + 0.5 × 2 = 2 at the
    // other.
    RunSeconds(0.9);
    EXPECT_EQ(car->Position(), Vec2(2, 0));
    RunSeconds(1);
    EXPECT_EQ(car->Position(), Vec2(-2, 2));
}

TEST_F(PropsTest, ARoamerStandsStillDuringEitherPauseAndADefeat) {
    const auto car = Build(R"(<IsoMovement startX="0" endX="100" speed="1"/>)");
    const auto moves = [&] {
        const Vec2 before = car->Position();
        RunFrames(2);
        return car->Position() != before;
    };
    EventManager& events = Events();
    EXPECT_TRUE(moves());
    TimeManager::Instance().PauseMonster();
    EXPECT_FALSE(moves());
    // Lifted before the defeat is raised, so that each cause of standing still is tested alone.
    TimeManager::Instance().ResumeMonster();
    events.onChangeDefeat.Raise(true);
    EXPECT_FALSE(moves());
    events.onChangeDefeat.Raise(false);
    EXPECT_TRUE(moves());
}

TEST_F(PropsTest, AFlockFliesItsRoundsAndTakesOffAgainAfterARest) {
    AddAsset("animation", "Rounds", R"(<Animations><Animation name="Rounds">
        <State name="Rest" length="1" loop="true"><Go to="Fly" when="FlyCount>0"/></State>
        <State name="Fly" length="1" next="Rest"><Event at="end" call="AnimEvent_FlyFinished"/></State>
    </Animation></Animations>)");
    const auto animator = Build(R"(<BirdFly with="Animator" animation="Rounds" flyPeriodMinSec="3" flyPeriodMaxSec="3"
                                            flyCountMin="2" flyCountMax="3"/>)")
                              ->Get<Animator>();
    // Half a second of offset puts each sample in the middle of a one-second state, away from the
    // changes.
    RunSeconds(0.5);
    std::string states;
    for (int second = 0; second < 9; ++second) {
        states += animator->StateName().front();
        RunSeconds(1);
    }
    // Three seconds of rest, two flights of one second each, then the same again. The flights
    // number two, so flyCountMax itself is not reached.
    EXPECT_EQ(states, "RRRFFRRRF");
}

TEST_F(PropsTest, APlaceholderGetsTheFigureThatItsNameHolds) {
    // The copy number behind the name is dropped, and a name without a known figure gives an empty
    // string.
    EXPECT_EQ(CitizenManager::FindCitizenName("Native_Male02 (3)"), "Native_Male02");
    EXPECT_EQ(CitizenManager::FindCitizenName("Native_Cat"), "");
}
