/*
 * Waits for the game's start callback before initialising the camera, rather than doing so in
 * OnStarted.
 */
#include "game/app/debug/TestSceneManager.h"

#include "game/app/GameBase.h"
#include "game/stage_events/camera/CameraManager.h"

DEFINE_COMPONENT(TestSceneManager)

void TestSceneManager::OnStarted() {
    GameBase::Instance().AddStartGameDoneCallback({this, [] { CameraManager::Instance().Init(); }});
}
