#pragma once

#include "engine/scene/Component.h"

/// Runs a callback once, at the next "OnCallback" event of its object's animation.
class AnimationEventCallback : public Component {
public:
    void SetCallback(Callback callback) { m_Callback = std::move(callback); }
    virtual void OnCallback();

    COMPONENT(AnimationEventCallback, Component, ACTIONS(OnCallback))

private:
    Callback m_Callback;
};
