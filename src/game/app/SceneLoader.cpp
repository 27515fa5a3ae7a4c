/*
 * Replaces the main scene, at once or behind the transition's cover. FadeOut stores the target and
 * starts the cover; when that ends, GotoNextScene starts ChangeScene, which does the loading.
 * ChangeScene does not uncover the screen, so the new scene has to call FadeIn. The target and the
 * open callback each have a single slot, and a later request replaces an earlier one.
 */
#include "game/app/SceneLoader.h"

#include "game/app/ApplicationManager.h"
#include "game/app/SceneTransition.h"
#include "game/battle/flow/BattlePresence.h"
#include "game/core/MetaData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(SceneLoader)

namespace {
constexpr double k_CoveredSeconds = 0.5;
}

SceneLoader& SceneLoader::Instance() {
    return *GlobalUI::Instance().sceneLoader();
}

void SceneLoader::OnStarted() {
    // Gives the first ChangeScene a correct name for the scene it leaves.
    currentSceneName = Scenes::MainName();
}

void SceneLoader::GotoTitle() {
    FadeOut(MetaData::k_SceneName_Title);
}

void SceneLoader::GotoInGame() {
    FadeOut(MetaData::k_SceneName_InGame);
}

void SceneLoader::GotoBrazil() {
    FadeOut(MetaData::k_SceneName_Brazil);
}

void SceneLoader::GotoCredit() {
    FadeOut(MetaData::k_SceneName_Credit);
}

void SceneLoader::GotoInGameInstantly() {
    GotoScene(TransitionType::None, MetaData::k_SceneName_InGame);
}

void SceneLoader::GotoScene(TransitionType transitionType, std::string sceneName) {
    if (transitionType == TransitionType::FadeOutIn) return FadeOut(std::move(sceneName));
    StartRoutine(ChangeScene(std::move(sceneName), true));
}

void SceneLoader::FadeOut(std::string nextSceneName) {
    m_NextSceneName = std::move(nextSceneName);
    sceneFadeOutInTransition->StartTransition({this, &SceneLoader::GotoNextScene});
}

void SceneLoader::GotoNextScene() {
    StartRoutine(ChangeScene(m_NextSceneName, true));
}

void SceneLoader::FadeIn(Callback callback) {
    m_SceneOpenCallback = std::move(callback);
    sceneFadeOutInTransition->FinishTransition({this, &SceneLoader::SceneOpenCallback});
}

void SceneLoader::SceneOpenCallback() {
    // The slot is emptied before the call, so a callback that calls FadeIn itself does not have
    // its new callback wiped.
    std::exchange(m_SceneOpenCallback, {})();
}

void SceneLoader::FadeOutAndIn(Callback fadeOutCallback) {
    sceneFadeOutInTransition->StartTransition({this, [this, fadeOutCallback] {
                                                   fadeOutCallback();
                                                   CallAfter(k_CoveredSeconds, [this] { FadeIn(); });
                                               }});
}

Routine SceneLoader::ChangeScene(std::string sceneName, bool throughEmptyScene) {
    m_NextSceneName = std::move(sceneName);
    // currentSceneName still names the scene being left; it changes only after the target has
    // loaded.
    if (currentSceneName == MetaData::k_SceneName_InGame) BattlePresence::OnLeaveBattle();
    ResetForNewScene();
    prevSceneName = currentSceneName;
    if (throughEmptyScene) co_await Scenes::Load(MetaData::k_SceneName_EmptyScene);
    // The parameter was moved from above, so the target is read from the member. A FadeOut called
    // while the empty scene loads therefore changes where this ends.
    co_await Scenes::Load(m_NextSceneName);
    currentSceneName = m_NextSceneName;
}

Routine SceneLoader::AddScene(std::string sceneName) {
    return Scenes::Add(std::move(sceneName));
}

Routine SceneLoader::RemoveScene(std::string sceneName) {
    return Scenes::Remove(std::move(sceneName));
}

void SceneLoader::ResetForNewScene() {
    // A slowed or stopped clock and the old scene's back key handling would otherwise carry over
    // into the next scene.
    Time::SetScale(1);
    ApplicationManager::Instance().ClearBackKeyEvent();
}
