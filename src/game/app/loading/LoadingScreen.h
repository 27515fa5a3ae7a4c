#pragma once

#include "engine/scene/Component.h"

class Animator;
class Text;

/// The curtain over the battle scene while it starts: one of several pictures, and texts in turn.
class LoadingScreen : public Component {
public:
    std::vector<Ref<SceneObject>> loadingImageObjs;
    Ref<Text> loadingText;
    /// Text ids.
    std::vector<std::string> loadingTextMessages;
    float loadingTextPeriod = 0.5f;

    void LoadStart();
    /// Opens the curtain.
    void LoadComplete();

    COMPONENT(LoadingScreen, Component, FIELDS(loadingImageObjs, loadingText, loadingTextMessages, loadingTextPeriod))

protected:
    void OnCreated() override;

private:
    void UpdateText();

    Ref<Animator> m_Animator;
    size_t m_TextIndex = 0;
};
