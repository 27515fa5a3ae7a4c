#pragma once

#include "engine/scene/Component.h"

struct Gesture;

/// Keeps its world object under a swiping finger.
class FollowPointer : public Component {
public:
    COMPONENT(FollowPointer, Component)

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnSwipe(const Gesture& gesture);
};
