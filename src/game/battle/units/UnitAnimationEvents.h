#pragma once

#include "engine/scene/Component.h"

/// Lets a vehicle's clips sound its tracks.
class UnitAnimationEvents : public Component {
public:
    void AnimEvent_Sound_Attack_ArmorMove();

    COMPONENT(UnitAnimationEvents, Component, ACTIONS(AnimEvent_Sound_Attack_ArmorMove))
};
