#include <stdexcept>

#include "engine/render/Sphere.h"
#include "engine/ui/Image.h"
#include "game/city/worldmap/AlwaysOnEarth.h"
#include "game/city/worldmap/PlanetMovement.h"
#include "tests/support/UiTest.h"

namespace {
// A globe in the middle of the screen, 300 canvas units in radius, with Tokyo on it.
constexpr const char* k_Globe =
    "<Object>"

    "<Object id='planet' with='PlanetMovement' rotateXTransform='.' rotateYTransform='.' lookAtZoomScale='2'"
    "        autoRotateDelay='1000'>"
    "  <Sphere id='earth' radius='3'/>"
    "  <Object id='tokyo' with='AlwaysOnEarth' targetTransform='earth' latitude='35.69' longitude='139.69'/>"
    "  <Object id='north' with='AlwaysOnEarth' targetTransform='earth' latitude='80' longitude='-100'/>"
    "</Object></Object>";

// The same, with a tiled sky behind it that moves a hundredth of its size for each degree.
constexpr const char* k_GlobeWithSky =
    "<Object>"
    "<Canvas><Image id='sky' anchor='fill' fit='tile'/></Canvas>"
    "<Object id='planet' with='PlanetMovement' rotateXTransform='.' rotateYTransform='.' autoRotateDelay='1000'"
    "        backgroundImage='sky' backgroundMoveSpeed='0.01'>"
    "  <Sphere id='earth' radius='3'/>"
    "</Object></Object>";

/// The globe stands in the world, as the headquarters' does, not on the screen.
class PlanetMovementTest : public UiTest<> {
protected:
    void ShowGlobe(const char* markup = k_Globe) {
        globe = Build(markup);
        RunFrames();
    }
    template <class T>
    T& Part(std::string_view id) const {
        return *globe->FindDescendant(id)->template Get<T>();
    }
    Ref<SceneObject> globe;
};

TEST_F(PlanetMovementTest, ATargetIsTurnedToTheFrontAndZoomedOnThenClearingGlidesBack) {
    ShowGlobe();
    auto& planet = Part<PlanetMovement>("planet");
    auto& tokyo = Part<AlwaysOnEarth>("tokyo");
    ASSERT_LT(tokyo.facing(), 0) << "Tokyo starts on the far side";

    planet.SetTarget(&tokyo.Object());
    RunSeconds(10);
    EXPECT_TRUE(planet.isLookingAtTarget);
    EXPECT_GT(tokyo.facing(), 0.99f);
    EXPECT_NEAR(planet.zoom, 2, 0.01f);

    planet.ClearTarget();
    RunSeconds(15);
    EXPECT_FALSE(planet.isLookingAtTarget);
    EXPECT_FALSE(planet.isGlidingBack());
    EXPECT_NEAR(planet.zoom, 1, 0.001f);
    EXPECT_NEAR(planet.tilt, 0, 0.5f);
}

TEST_F(PlanetMovementTest, FacingAPlaceBringsItToTheFrontAtOnceWithinTheTiltLimit) {
    ShowGlobe();
    auto& planet = Part<PlanetMovement>("planet");
    auto& tokyo = Part<AlwaysOnEarth>("tokyo");
    planet.Face(tokyo);
    EXPECT_GT(tokyo.facing(), 0.999f);
    EXPECT_NEAR(tokyo.WorldPoint().x, 0, 0.01f);
    EXPECT_NEAR(tokyo.WorldPoint().y, 0, 0.01f);
    EXPECT_NEAR(planet.AngleY(), 360 - 139.69f, 0.01f);

    // Too far north for the limit: straight ahead across, as high as the tilt goes.
    auto& north = Part<AlwaysOnEarth>("north");
    planet.Face(north);
    EXPECT_FLOAT_EQ(planet.tilt, planet.limitAngleX);
    EXPECT_NEAR(planet.AngleY(), 100, 0.01f);
    EXPECT_NEAR(north.WorldPoint().x, 0, 0.01f);
    EXPECT_GT(north.WorldPoint().y, 0);
    EXPECT_GT(north.facing(), 0.5f);
}

TEST_F(PlanetMovementTest, ALongDragStopsTheTiltAtItsLimitAndADragBackIsTaken) {
    ShowGlobe();
    auto& planet = Part<PlanetMovement>("planet");
    // Upwards on the screen brings the south forward, so the tilt falls.
    Drag({360, 640}, {360, 1240});
    EXPECT_FLOAT_EQ(planet.tilt, -planet.limitAngleX);
    EXPECT_FALSE(planet.CanRotateX(-1));
    EXPECT_TRUE(planet.CanRotateX(1));
    EXPECT_FLOAT_EQ(planet.AngleX(), 360 - planet.limitAngleX);

    Drag({360, 640}, {360, 600});
    EXPECT_GT(planet.tilt, -planet.limitAngleX);
    RunSeconds(3);
    EXPECT_GE(planet.AngleY(), 0);
    EXPECT_LT(planet.AngleY(), 360);
}

TEST_F(PlanetMovementTest, ZoomStaysWithinItsRangeAndIsIgnoredWhileFollowingATarget) {
    ShowGlobe();
    auto& planet = Part<PlanetMovement>("planet");
    planet.Zoom(5);
    EXPECT_FLOAT_EQ(planet.zoom, 3);
    planet.Zoom(-10);
    EXPECT_FLOAT_EQ(planet.zoom, 0.7f);

    planet.SetTarget(&Part<AlwaysOnEarth>("tokyo").Object());
    RunFrames(2);
    const float following = planet.zoom;
    planet.Zoom(1);
    EXPECT_FLOAT_EQ(planet.zoom, following);
}

TEST_F(PlanetMovementTest, TheSkySlidesAgainstEveryTurnByItsSpeedAndStopsWithTheTilt) {
    ShowGlobe(k_GlobeWithSky);
    auto& planet = Part<PlanetMovement>("planet");
    const Vec2& offset = Part<Image>("sky").tileOffset;

    // A spin to the right slides the sky left: its offset grows with the degrees turned.
    Drag({360, 640}, {460, 640});
    ASSERT_GT(planet.AngleY(), 10);
    ASSERT_LT(planet.AngleY(), 90);
    EXPECT_NEAR(offset.x, 0.01f * planet.AngleY(), 1e-4f);
    EXPECT_FLOAT_EQ(offset.y, 0);
    Input::Release(0, {460, 640});
    RunFrames();

    // Tilting the south forward slides it up, and only as far as the tilt goes: the drag outruns the limit.
    Drag({360, 640}, {360, 1240});
    ASSERT_FLOAT_EQ(planet.tilt, -planet.limitAngleX);
    EXPECT_NEAR(offset.y, 0.01f * planet.limitAngleX, 1e-4f);
    EXPECT_NEAR(offset.x, 0.01f * planet.AngleY(), 1e-4f);

    // Whole turns of the sky look alike, so the offset keeps within one.
    const Vec2 before = offset;
    planet.MoveBackground(-130, -60);
    ASSERT_LT(before.x, 0.7f);
    EXPECT_NEAR(offset.x, before.x + 1.3f - 1, 1e-4f);
    EXPECT_NEAR(offset.y, before.y - 0.6f + 1, 1e-4f);
}

TEST_F(PlanetMovementTest, AGlobeWithoutASkyTurnsAndIgnoresMovingIt) {
    ShowGlobe();
    auto& planet = Part<PlanetMovement>("planet");
    planet.MoveBackground(10, 10);
    Drag({360, 640}, {460, 700});
    EXPECT_GT(planet.AngleY(), 0);
}

TEST(AlwaysOnEarthTest, PlacesReadTheirHemispheres) {
    struct Case {
        const char* text;
        float degrees;
    };
    for (const Case& c : {Case{"139.69°E", 139.69f}, Case{"35.69°N", 35.69f}, Case{"0.13°W", -0.13f},
                          Case{"33.87°S", -33.87f}, Case{"12", 12}}) {
        EXPECT_FLOAT_EQ(AlwaysOnEarth::ParseDegrees(c.text), c.degrees) << c.text;
    }
    EXPECT_THROW(AlwaysOnEarth::ParseDegrees("north"), std::invalid_argument);
}
}  // namespace
