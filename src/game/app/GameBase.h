#pragma once

#include "engine/scene/PrefabSingleton.h"

/// The boot object. It survives every scene, sets up the long-lived managers in order, carries the background
/// download across scene changes, and tells whoever asks when the game has started.
class GameBase : public PrefabSingleton<GameBase> {
public:
    /// The screen as it was first seen; zero until then.
    Vec2 screenResolution{0};
    Rect safeArea;

    void Init();
    /// False, with a popup that says why, when there is no room to save.
    bool LoadSavedData();

    /// Ends in the frame it starts. Only the first call of a run does anything.
    Routine StartGame();
    /// Runs at once when the game has started already.
    void AddStartGameDoneCallback(Callback callback);

    void DownloadAssetBundles(Callback downloadFinished = {});
    void StopDownloadAssetBundles() { StopAllRoutines(); }

    static void RestartGame();
    static void ExitGame();

    COMPONENT(GameBase, Component)

protected:
    void OnCreated() override { Object().KeepAcrossScenes(); }

private:
    Event<> m_StartGameDoneCallback;
    bool m_Started = false;
    bool m_IsGameDataLoaded = false;
};
