#pragma once

#include "engine/scene/Component.h"

/// Starts its object's animation, and runs an action each time that animation reports its end.
class AnimEventOnCompleteCallback : public Component {
public:
    void SetCompleteAction(Callback action) { m_OnComplete = std::move(action); }
    void Activate();
    void AnimEvent_Complete() { m_OnComplete(); }

    COMPONENT(AnimEventOnCompleteCallback, Component, ACTIONS(Activate, AnimEvent_Complete))

private:
    Callback m_OnComplete;
};
