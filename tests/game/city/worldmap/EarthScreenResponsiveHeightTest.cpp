#include "engine/render/Camera.h"
#include "game/city/worldmap/EarthScreenResponsiveHeight.h"
#include "tests/support/UiTest.h"

namespace {
// A camera on a globe's middle, and a panel 400 high whose top stands 500 above the screen's bottom when shown.
constexpr const char* k_Screen =
    "<Object>"
    "<Object id='camera' with='Camera' halfHeight='6.4' position='0,-1'/>"
    "<Canvas>"
    "  <Widget id='area' anchor='fill' with='EarthScreenResponsiveHeight' screenCamera='camera'"
    "          targetTransform='panel'/>"
    "  <Widget id='panel' anchor='fill-bottom' at='0,100' height='400' active='false'/>"
    "</Canvas></Object>";

using EarthScreenResponsiveHeightTest = UiTest<>;

TEST_F(EarthScreenResponsiveHeightTest, TheGlobeShrinksIntoTheRoomAboveAShownPanelAndGrowsBackWhenItGoes) {
    screen = Build(k_Screen);
    RunFrames();
    auto& camera = Find<Camera>("camera");
    auto& area = Find<Widget>("area");
    const Vec2 globe(0, -1);
    EXPECT_FLOAT_EQ(area.Margin().bottom, 0);
    EXPECT_FLOAT_EQ(camera.halfHeight, 6.4f);
    EXPECT_NEAR(camera.WorldToScreen(globe).y, 640, 0.01f);

    screen->FindDescendant("panel")->SetActive(true);
    RunFrames();
    EXPECT_FLOAT_EQ(area.Margin().bottom, 500);
    EXPECT_FLOAT_EQ(area.Margin().left, 0);
    // The 780 above the panel show what the whole 1280 showed: the middle is that room's, a unit is 780 / 1280 as long.
    EXPECT_NEAR(camera.WorldToScreen(globe).x, 360, 0.01f);
    EXPECT_NEAR(camera.WorldToScreen(globe).y, 890, 0.01f);
    EXPECT_NEAR(camera.WorldToScreen(globe + Vec2(0, 1)).y - 890, 100 * 780.0f / 1280, 0.01f);

    screen->FindDescendant("panel")->SetActive(false);
    RunFrames();
    EXPECT_FLOAT_EQ(area.Margin().bottom, 0);
    EXPECT_FLOAT_EQ(camera.halfHeight, 6.4f);
    EXPECT_NEAR(camera.WorldToScreen(globe).y, 640, 0.01f);
}
}  // namespace
