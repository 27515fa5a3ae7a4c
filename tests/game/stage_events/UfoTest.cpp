/*
 * Checks the flight of a UFO from its entry through hovering to its end, by running out of time or
 * by a hit, and the choice of a reward by weight. The fixture builds a UFO with a small animation
 * set. Launch starts a flight with callbacks for the hit and for the end, and ShootDown taps the
 * UFO on screen. The same object flies again and again, so nothing from one flight may hold up the
 * next.
 */
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/TimeManager.h"
#include "game/stage_events/ufo/UFO.h"
#include "game/stage_events/ufo/UFOSpawner.h"
#include "tests/support/RulesTest.h"

namespace {
constexpr Rect k_Area{{-2, -2}, {2, 2}};

class UfoTest : public RulesTest {
protected:
    UfoTest() {
        AddAsset("animation", "Saucer", R"(<Animations><Animation name="Saucer"><Any on="Idle Die"/><State name="Idle"/>
            <State name="Die" length=".2"><Event at="end" call="AnimEvent_DestoryComplete Deactive"/></State>
        </Animation></Animations>)");
        ufo = Build(R"(<UFO with="HitBox Animator" animation="Saucer" radius="0.5" active="false">
            <Object id="msgObject" active="false"/></UFO>)")
                  ->Get<UFO>();
    }

    /// It is in within about two seconds, and hovers from three seconds after that for ten.
    void Launch(float duration) {
        ufo->SetActive(true);
        // The hit callback looks up onDestroyed when it runs, so a test can set it at any time
        // before the hit. The count of ends is not reset between flights.
        ufo->Spawn(duration, 4, 3, 10, k_Area, [this] { onDestroyed(); }, [this] { ++ends; });
    }

    void ShootDown() const {
        // Input works in screen points, so the UFO's world position is converted through the
        // current camera.
        const Vec2 spot = Camera::CurrentToScreen().Point(ufo->Position());
        Input::Press(0, spot);
        RunFrames(3);
        Input::Release(0, spot);
        // The dying animation lasts 0.2 seconds and reports the destruction at its end, so 0.4 is
        // enough for it to finish.
        RunSeconds(0.4);
    }

    Ref<UFO> ufo;
    Callback onDestroyed;
    int ends = 0;
};
}  // namespace

TEST_F(UfoTest, ItEntersFromTheSidesOrBelow) {
    // The starting side varies, so many flights are tried. Starts lie at 5, which is 3 units
    // outside the area's edge at 2, and not above its top.
    for (int flight = 0; flight < 50; ++flight) {
        Launch(20);
        const Vec2 start = ufo->Position();
        EXPECT_TRUE(std::abs(start.x) == 5 || start.y == -5);
        EXPECT_LE(start.y, k_Area.max.y);
    }
}

TEST_F(UfoTest, ItLeavesWhenItsTimeRunsOutDuringAHover) {
    Launch(7);
    // At six seconds it is hovering, and without the limit of 7 it would go on for several more.
    // The message goes as soon as the time is up, and the UFO itself once it has flown out.
    RunSeconds(6);
    ASSERT_TRUE(ufo->msgObject->IsActive());
    RunSeconds(1.1);
    EXPECT_FALSE(ufo->msgObject->IsActive());
    RunSeconds(3);
    EXPECT_FALSE(ufo->IsActive());
    EXPECT_EQ(ends, 1);
}

TEST_F(UfoTest, TheNextFlightMovesAfterAHitInAHoverWhoseRewardPausedTheBattle) {
    int rewards = 0;
    onDestroyed = [&] {
        ++rewards;
        // The pause falls in the middle of the flight's end, when movement and animation could
        // stay stopped for the next launch.
        TimeManager::Instance().PauseAll();
    };
    Launch(20);
    RunSeconds(6);
    ShootDown();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(ends, 1);
    TimeManager::Instance().ResumeAll();

    Launch(20);
    const Vec2 start = ufo->Position();
    RunSeconds(0.5);
    // At speed 4, half a second covers 2 units.
    EXPECT_NEAR(glm::distance(ufo->Position(), start), 2, 0.1);
    EXPECT_EQ(ufo->Get<Animator>()->speed, 1);
}

TEST_F(UfoTest, ADrawOnTheEdgeOfTwoRewardsTakesTheEarlierOne) {
    // The ratios 1, 1 and 2 end at 1, 2 and 4. A draw of 2 lies on the edge between the second and
    // third rows and takes the second, and the full total of 4 still finds the last.
    const RowList<UfoRewardData> rows{Row(UfoRewardData{.ratio = 1}), Row(UfoRewardData{.ratio = 1}),
                                      Row(UfoRewardData{.ratio = 2})};
    EXPECT_EQ(UFOSpawner::RewardAt(rows, 0), rows[0]);
    EXPECT_EQ(UFOSpawner::RewardAt(rows, 2), rows[1]);
    EXPECT_EQ(UFOSpawner::RewardAt(rows, 4), rows[2]);
    // An empty list gives null, which a caller has to expect.
    EXPECT_EQ(UFOSpawner::RewardAt({}, 0), nullptr);
}
