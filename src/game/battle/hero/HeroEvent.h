#pragma once

#include "engine/scene/Component.h"

/// On a hero's figure: passes the moment of its attack on to the city.
class HeroEvent : public Component {
public:
    void AnimEvent_Attack();

    COMPONENT(HeroEvent, Component, ACTIONS(AnimEvent_Attack))
};
