/*
 * Sends projectiles from (0, 0) to (4, 0) in 0.5 s and checks their place on the way and the
 * single hit at the end, which a callback counts in the fixture.
 */
#include "engine/animation/Animator.h"
#include "game/battle/units/Projectile.h"
#include "tests/support/EngineTest.h"

namespace {
class ProjectileTest : public EngineTest {
protected:
    Ref<SceneObject> Launch(const std::string& attributes) {
        AddAsset("animation", "Shot", R"(<Animations><Animation name="Shot">
            <State name="Idle" length="1" loop="true" on="Active"/><State name="Active" length=".1" next="hide"/>
        </Animation></Animations>)");
        const auto object = Build(R"(<Projectile with="Animator" animation="Shot" time="0.5" )" + attributes + "/>");
        object->Get<Projectile>()->Init({0, 0}, {4, 0}, [this] { ++hits; });
        return object;
    }

    int hits = 0;
};
}  // namespace

TEST_F(ProjectileTest, HalfwayThroughItsTimeItIsWhereItsPathSays) {
    const auto arc = Launch(R"(gravity="4")"), slow = Launch(R"(acceleration="2")");
    const auto curve = Launch(R"(useCurvePath="true" initDirection="0,4")");
    RunFrames(16);
    EXPECT_LT(glm::distance(arc->Position(), Vec2(2, 0.25f)), 0.01f);
    // At half the time it has covered 0.5 × 0.5 = a quarter of the way, 1 of 4.
    EXPECT_LT(glm::distance(slow->Position(), Vec2(1, 0)), 0.01f);
    // This is the middle of a quadratic curve pulled towards (0, 4): 0.5 × (0, 4) + 0.25 × (4, 0)
    // = (1, 2).
    EXPECT_LT(glm::distance(curve->Position(), Vec2(1, 2)), 0.01f);
}

TEST_F(ProjectileTest, ItHitsOnceAndHidesEvenWhenAPauseFrozeItsAnimator) {
    const auto shot = Launch("");
    // At speed 0 the Active state would never run to its end, where it hides the object.
    shot->Get<Animator>()->speed = 0;
    RunSeconds(0.45);
    EXPECT_EQ(hits, 0);
    RunSeconds(0.4);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(shot->IsActive());
}
