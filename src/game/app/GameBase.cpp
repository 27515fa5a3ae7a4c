/*
 * Sets up the long-lived managers, announces the start of the game once, and passes restart, exit
 * and download requests on. The bundle download runs as a routine of this object, which is why it
 * outlives a scene change and why StopAllRoutines ends it. Callbacks added before the start wait
 * in an event.
 */
#include "game/app/GameBase.h"

#include "game/app/ApplicationManager.h"
#include "game/app/NativeManager.h"
#include "game/app/SceneLoader.h"
#include "game/app/bundles/AssetBundleLoader.h"
#include "game/app/bundles/TableLoader.h"
#include "game/app/debug/DebugOptions.h"
#include "game/app/debug/DebugPanel.h"
#include "game/state/SaveData.h"
#include "game/text/FontManager.h"
#include "game/ui/GlobalUI.h"
#include "services/Services.h"

DEFINE_COMPONENT(GameBase)

void GameBase::Init() {
    NativeManager::Instance().Init();
    FontManager::Instance().Init();
    TableLoader::ParseBootTexts();
    ApplicationManager::Instance().Init();
    Save().Init();
    GlobalUI::Instance().Init();
    if (Services::Instance().settings.debug.panel) {
        DebugOptions::Install();
        DebugPanel::Instance();
    }
    StopDownloadAssetBundles();
}

bool GameBase::LoadSavedData() {
    // Back at the title the player can try again once there is room, without leaving the game.
    if (!NativeManager::CheckEnoughSaveSpace(&GameBase::RestartGame)) return false;
    Save().LoadPrevOrSaveFirst();
    return true;
}

Routine GameBase::StartGame() {
    // The exchange sets the flag and returns its old value, so a second call leaves before it can
    // raise the event again.
    if (std::exchange(m_Started, true)) co_return;
    // Set before the event is raised, so a callback that registers another during the raise has it
    // run at once.
    m_IsGameDataLoaded = true;
    m_StartGameDoneCallback.Raise();
}

void GameBase::AddStartGameDoneCallback(Callback callback) {
    if (m_IsGameDataLoaded) return callback();
    m_StartGameDoneCallback.Add(std::move(callback));
}

void GameBase::DownloadAssetBundles(Callback downloadFinished) {
    StartRoutine(AssetBundleLoader::DownLoadAssetBundles(std::move(downloadFinished)));
}

void GameBase::RestartGame() {
    SceneLoader::Instance().GotoTitle();
}

void GameBase::ExitGame() {
    ApplicationManager::ExitGame();
}
