#pragma once

#include "engine/scene/Component.h"

/// Receives the clip events that vibrate.
class HapticAnimEvents : public Component {
public:
    void AnimEvent_Haptic_BossWarning();

    COMPONENT(HapticAnimEvents, Component, ACTIONS(AnimEvent_Haptic_BossWarning))
};
