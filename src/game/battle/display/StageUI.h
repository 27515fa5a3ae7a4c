#pragma once

#include "engine/scene/Component.h"

class Text;

/// The stage's number, with a sparkle at every change.
class StageUI : public Component {
public:
    Ref<Text> stageText;
    Ref<SceneObject> stageUpEffect;

    void SetStageText();

    COMPONENT(StageUI, Component, FIELDS(stageText, stageUpEffect))

protected:
    void OnStarted() override;
};
