#pragma once

#include "engine/scene/Component.h"

class SceneTransition;

/// Changes the main scene: covers the screen, passes through the empty scene and loads the target, which uncovers the
/// screen with `FadeIn` when it is ready. It is part of the global UI, so it survives the changes it makes.
class SceneLoader : public Component {
public:
    enum class TransitionType { None, FadeOutIn };

    Ref<SceneTransition> sceneFadeOutInTransition;
    std::string prevSceneName;
    std::string currentSceneName;

    /// The one on the global UI.
    static SceneLoader& Instance();

    void GotoTitle();
    void GotoInGame();
    void GotoInGameInstantly();
    // TODO: go to the UFO event stage once that scene exists.
    void GotoScene(TransitionType transitionType, std::string sceneName);
    /// To the credits runner, from the settings.
    void GotoCredit();

    void FadeOut(std::string nextSceneName);
    /// The callback runs once the screen is uncovered.
    void FadeIn(Callback callback = {});
    /// Covers the screen, runs the callback, and uncovers it again; the scene stays.
    void FadeOutAndIn(Callback fadeOutCallback);

    Routine ChangeScene(std::string sceneName, bool throughEmptyScene);
    static Routine AddScene(std::string sceneName);
    static Routine RemoveScene(std::string sceneName);
    static void ResetForNewScene();

    COMPONENT(SceneLoader, Component, FIELDS(sceneFadeOutInTransition), ACTIONS(GotoTitle, GotoInGame, GotoCredit))

protected:
    void OnStarted() override;

private:
    void GotoNextScene();
    void SceneOpenCallback();

    std::string m_NextSceneName;
    Callback m_SceneOpenCallback;
};
