#pragma once

#include "engine/scene/Component.h"

/// Lets the animation of a played card shake the camera.
class CameraShakeAnimEvents : public Component {
public:
    void AnimEvent_ShakeUseCard();

    COMPONENT(CameraShakeAnimEvents, Component, ACTIONS(AnimEvent_ShakeUseCard))
};
