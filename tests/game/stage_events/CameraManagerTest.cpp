/*
 * Checks the camera's focus, its presets, its limits and its shaking by running world frames on a
 * small rig. The rig holds the camera manager, a separate object that takes the shake, the lens
 * below that, and the presets reached through CityManager. Because shake has its own object, tests
 * can tell it from camera movement. The tests give orders to the camera, let time pass with Play,
 * and then read position, zoom or visible area.
 */
#include "engine/render/View.h"
#include "engine/scene/World.h"
#include "game/battle/hero/CityManager.h"
#include "game/stage_events/camera/CameraManager.h"
#include "game/stage_events/camera/CameraPresetConfig.h"
#include "game/stage_events/camera/ShakeConfig.h"
#include "tests/support/RulesTest.h"

namespace {
class CameraManagerTest : public RulesTest {
protected:
    CameraManagerTest() {
        const Ref<SceneObject> rig = SceneObject::Create("Rig");
        // The rig stays inactive until all its parts are connected, and Init comes after it is
        // switched on.
        rig->SetActive(false);
        camera = rig->Add<CameraManager>();
        camera->outerBoundary = {{-6, -9}, {6, 9}};
        camera->shakeConfig = rig->Add<ShakeConfig>();
        camera->shakeTransform = SceneObject::Create("Shake", rig);
        SceneObject::Create("Lens", camera->shakeTransform)->Add<Camera>();
        presets = rig->Add<CameraPresetConfig>();
        presets->presets = {{{0, 1}, 720}};
        rig->Add<CityManager>()->cameraPresetConfig = presets;
        rig->SetActive(true);
        camera->Init();
    }

    // The pixel size is shared by the whole program and one test changes it, so it is put back for
    // the tests that follow.
    ~CameraManagerTest() override { View::SetPixelSize(720, 1280); }

    static void Play(double seconds) {
        // Time passes in steps of a sixtieth of a second; Play(0.5) runs 30 frames.
        for (int frame = 0; frame < seconds * 60; ++frame) World::RunFrame(1.0 / 60);
    }

    bool IsShaking() const { return camera->shakeTransform->LocalPosition() != Vec2(0); }

    Ref<CameraManager> camera;
    Ref<CameraPresetConfig> presets;
};

TEST_F(CameraManagerTest, FocusesAreCountedAndEndOnArrival) {
    camera->SetFocus({2, -2}, 150, 10);
    camera->SetFocus({-2, 2}, 170, 10);
    Play(2);
    EXPECT_NEAR(camera->zoomRate(), 170, 0.1);
    camera->ClearFocus();
    // Clearing a focus only starts the way back. The count falls from 2 to 1 once the camera has
    // arrived at the preset's height of 1 and a zoom of 100.
    EXPECT_EQ(camera->focusCount(), 2);
    Play(3);
    EXPECT_EQ(camera->focusCount(), 1);
    EXPECT_NEAR(camera->zoomRate(), 100, 0.1);
    EXPECT_NEAR(camera->Position().y, 1, 0.02);

    camera->ClearFocus();
    // This is the third clear for two focuses, and the count must stop at 0.
    camera->ClearFocus();
    Play(1);
    EXPECT_EQ(camera->focusCount(), 0);
}

TEST_F(CameraManagerTest, ACityLargerThanItsPresetsKeepsTheLast) {
    // Three buildings meet two presets, so the second one applies: a width of 900 shows 9 units,
    // centred on (0, -1).
    presets->presets = {{{0, 0}, 600}, {{0, -1}, 900}};
    for (const char* id : {"Main", "Barracks", "Battery"}) {
        Save().AddBuilding(id, 1, 0);
        Save().GetBuilding(id)->level = 1;
    }
    camera->Init();
    EXPECT_FLOAT_EQ(camera->GetCamera().visibleRect().Size().x, 9);
    EXPECT_EQ(camera->Position(), Vec2(0, -1));
}

TEST_F(CameraManagerTest, NeverShowsPastTheSceneryOnAnyScreen) {
    for (const glm::ivec2 size : {glm::ivec2(720, 1280), glm::ivec2(540, 1260), glm::ivec2(960, 1280)}) {
        View::SetPixelSize(size.x, size.y);
        for (const float zoom : {40.0f, 100.0f, 180.0f}) {
            // The target lies far outside the boundary, and the shake of one second is still
            // running when the view is read half a second later. So the limit must hold for
            // movement, zoom and shake together, with 0.001 left for rounding.
            camera->MoveAndZoom({20, -20}, zoom, 1);
            camera->Shake(1, 2, 0, false);
            Play(0.5);
            const Rect view = camera->GetCamera().visibleRect();
            EXPECT_TRUE(view.min.x > -6.001 && view.max.x < 6.001 && view.min.y > -9.001 && view.max.y < 9.001)
                << size.x << " at " << zoom;
        }
    }
}

TEST_F(CameraManagerTest, AWeakShakeNeitherCutsNorProlongsAStrongOne) {
    camera->Shake(0.5f, 1, 0, false);
    // The second shake is longer but weaker. Still shaking at 0.4 seconds shows it did not replace
    // the first, and rest at 0.6 shows its 5 seconds were not taken over.
    camera->Shake(5, 0.5f, 0, false);
    Play(0.4);
    EXPECT_TRUE(IsShaking());
    Play(0.2);
    EXPECT_FALSE(IsShaking());
}

TEST_F(CameraManagerTest, OnlyTheLatestBuildingsShakeItAfterTheirDelay) {
    for (const char* id : {"A", "B", "C"}) {
        camera->shakeConfig->buildingShakeList.push_back({.key = id, .time = 1, .intensity = 1, .delay = 0.3f});
    }
    // Enabling later buildings pushes out "A", the earliest, while "B" keeps its shake.
    for (const char* id : {"A", "B", "C", "Quiet"}) camera->shakeConfig->EnableShakeForBuilding(id);
    camera->ShakeByBuilding("A");
    // Half a second lies after the delay of 0.3 and before the end at 1.3, so stillness here means
    // that "A" was ignored.
    Play(0.5);
    EXPECT_FALSE(IsShaking());
    camera->ShakeByBuilding("B");
    Play(0.2);
    EXPECT_FALSE(IsShaking());
    Play(0.2);
    EXPECT_TRUE(IsShaking());
}
}  // namespace
