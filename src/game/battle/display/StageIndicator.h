#pragma once

#include "engine/animation/Animator.h"

class Text;

/// A strip of the stage's number between its neighbours, which rolls on by one when it is told of a new stage.
class StageIndicator : public Component {
public:
    Ref<SceneObject> stageItem0Object;
    /// The previous stage, the current one and the next two.
    Ref<Text> stageItem0, stageItem1, stageItem2, stageItem3;

    void UpdateTexts();
    void AnimEvent_EnterIdle() { ResetStageItems(); }
    void ResetStageItems();

    COMPONENT(StageIndicator, Component, FIELDS(stageItem0Object, stageItem0, stageItem1, stageItem2, stageItem3),
              ACTIONS(UpdateTexts, AnimEvent_EnterIdle), NEEDS(Animator))

protected:
    void OnEnabled() override;

private:
    int m_Stage = -1;
};
