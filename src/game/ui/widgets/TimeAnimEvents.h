#pragma once

#include "engine/scene/Component.h"

/// Lets a cut-scene's animation pause the battle. The pauses are counted, so each needs its resume.
class TimeAnimEvents : public Component {
public:
    void AnimEvent_Pause();
    void AnimEvent_Resume();
    void AnimEvent_FreezeMonster();
    void AnimEvent_ResumeMonster();

    COMPONENT(TimeAnimEvents, Component,
              ACTIONS(AnimEvent_Pause, AnimEvent_Resume, AnimEvent_FreezeMonster, AnimEvent_ResumeMonster))
};
