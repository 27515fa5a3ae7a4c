/*
 * Runs particle effects built from markup for a set time and checks how many particles live, what
 * they hit and when the effect hides. Effects find their attractor and plane by id, and time
 * advances only through RunFrames and RunSeconds.
 */
#include "engine/particles/Particles.h"
#include "tests/support/EngineTest.h"

namespace {

using ParticlesTest = EngineTest;

TEST_F(ParticlesTest, ARewrittenBurstReachesItsCounterFromAnywhereAndReportsOnce) {
    const auto scene = Build(R"(<Object>
        <Object id="Counter" with="ParticleAttractor ParticlePlane" position="360,1200" active="false"/>
        <Particles id="Coins" bursts="5 5,0.2" life="0.1" speed="100..900" force="0,-2000" attractor="Counter"
                   plane="Counter" hideWhenDone="true" active="false"/>
      </Object>)");
    const auto coins = scene->GetInChildren<Particles>(Search::All);
    int hits = 0;
    coins->onFirstHit.Add([&hits] { ++hits; });

    for (const Vec2 start : {Vec2(0, 0), Vec2(360, 1200), Vec2(-9000, 40000)}) {
        hits = 0;
        // The effect hides itself when done, so every round has to switch it on again.
        coins->SetActive(true);
        coins->SetPosition(start);
        // Replaces both bursts from the markup; the default second entry adds nothing, so the
        // count is 50.
        coins->bursts = {{.count = 50}, {}};
        RunFrames();
        EXPECT_EQ(coins->Count(), 50);
        RunSeconds(1.2);
        EXPECT_EQ(hits, 1);
        EXPECT_FALSE(coins->IsActive());
    }
}

TEST_F(ParticlesTest, APlaneStopsOnlyWhatCrossesWithinItsReach) {
    for (const float reach : {1.0f, 3.0f}) {
        const auto scene = Build(fmt::format(R"(<Object>
            <ParticlePlane id="Floor" position="2,-1" reach="{}"/>
            <Particles bursts="3" life="5" force="0,-10" plane="Floor"/></Object>)",
                                             reach));
        RunSeconds(1);
        // The particles fall at x 0, two units from the plane's position. A reach of 1 misses them
        // and a reach of 3 stops all three.
        EXPECT_EQ(scene->GetInChildren<Particles>()->Count(), reach > 2 ? 0 : 3);
    }
}

TEST_F(ParticlesTest, HidesOnlyOnceTheEmittersBelowHaveRunOut) {
    const auto effect = Build(R"(<Particles bursts="1" life="0.1" hideWhenDone="true" unscaled="true">
                                   <Particles rate="30" loop="true" life="0.5" unscaled="true"/></Particles>)");
    Time::SetScale(0);
    RunSeconds(2);
    // Both emitters are unscaled and run on at time scale 0. At 30 a second, each living 0.5 s,
    // about 15 are alive.
    EXPECT_NEAR(effect->Child(0).Get<Particles>()->Count(), 15, 1);
    effect->Get<Particles>()->Stop();
    // The child's last particles live up to 0.5 s after the stop, so the parent is still shown at
    // 0.3 s and hidden at 0.6 s.
    RunSeconds(0.3);
    EXPECT_TRUE(effect->IsActive());
    RunSeconds(0.3);
    EXPECT_FALSE(effect->IsActive());
}

}  // namespace
