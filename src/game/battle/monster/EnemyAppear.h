#pragma once

#include "engine/scene/Component.h"

/// An entrance animation that holds the enemy's time still between two of its events.
class EnemyAppear : public Component {
public:
    /// The callback runs when time goes on again.
    void Activate(Callback callback);
    void AnimEvent_TimeStop();
    void AnimEvent_TimeResume();

    COMPONENT(EnemyAppear, Component, ACTIONS(AnimEvent_TimeStop, AnimEvent_TimeResume))

private:
    Callback m_Callback;
};
