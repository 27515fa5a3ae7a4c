#pragma once

#include "engine/scene/PrefabSingleton.h"

/// Holds whether the player is swiping the whole screen, for scroll views to consult.
class TouchManager : public PrefabSingleton<TouchManager> {
public:
    enum class Status { Idle, Swiping, UIDraging };

    Status status = Status::Idle;

    bool isSwiping() const { return m_Touching; }

    COMPONENT(TouchManager, Component, FIELDS(status))

private:
    bool m_Touching = false;
};
