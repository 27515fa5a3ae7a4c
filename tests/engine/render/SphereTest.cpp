#include "engine/render/Sphere.h"
#include "tests/support/EngineTest.h"

namespace {
using SphereTest = EngineTest;

MATCHER_P(IsNear, expected, "") {
    *result_listener << arg.x << " " << arg.y << " " << arg.z;
    return glm::distance(arg, expected) < 1e-3f;
}

TEST_F(SphereTest, PlacesLieWhereTheTurnAndTheLeanCarryThem) {
    const Ref<SceneObject> root = Build("<Sphere radius='2'/>");
    Sphere& ball = *root->Get<Sphere>();
    const struct {
        float spin, lean, latitude, longitude;
        Vec3 expected;
    } cases[]{
        {0, 0, 0, 0, {0, 0, 2}},             // the middle of the map faces the viewer
        {90, 0, 0, 0, {2, 0, 0}},            // a growing turn carries the near side right
        {0, 0, 0, 90, {2, 0, 0}},            // east lies right
        {180, 0, 0, 0, {0, 0, -2}},          // behind
        {0, 30, 90, 0, {0, 1.7320508f, 1}},  // the pole leans towards the viewer
        {0, -30, 0, 0, {0, 1, 1.7320508f}},  // and away, which lifts the middle
    };
    for (const auto& c : cases) {
        ball.spin = c.spin;
        ball.lean = c.lean;
        EXPECT_THAT(ball.PointAt(c.latitude, c.longitude), IsNear(c.expected)) << c.spin << " " << c.lean;
    }
}

TEST_F(SphereTest, ADriftTurnsTheMapOnTopOfWhateverSetsTheSpin) {
    const Ref<SceneObject> root = Build("<Object><Sphere id='clouds' radius='2' drift='90'/></Object>");
    Sphere& clouds = *root->FindDescendant("clouds")->Get<Sphere>();
    RunSeconds(1);
    EXPECT_EQ(clouds.spin, 0);
    EXPECT_THAT(clouds.PointAt(0, 0), IsNear(Vec3(2, 0, 0)));
    // What turns the globe writes its spin every frame; the drift stays on top of it.
    clouds.spin = 90;
    EXPECT_THAT(clouds.PointAt(0, 0), IsNear(Vec3(0, 0, -2)));
    RunSeconds(2);
    EXPECT_THAT(clouds.PointAt(0, 0), IsNear(Vec3(0, 0, 2)));
}

}  // namespace
