#pragma once

#include "engine/scene/Component.h"

/// Marks UI on which a swipe of the whole screen must not start.
class NoSwipeUITagToAllChild : public Component {
public:
    COMPONENT(NoSwipeUITagToAllChild, Component)
};
