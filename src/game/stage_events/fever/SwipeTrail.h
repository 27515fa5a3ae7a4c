#pragma once

#include "engine/scene/ObjectPool.h"

struct Gesture;

/// Draws a blade of light behind a swiping finger: for each frame's movement, one pooled streak that fades by itself.
class SwipeTrail : public Component {
public:
    /// The length of a streak at scale 1, in canvas units.
    float streakLength = 100;

    COMPONENT(SwipeTrail, Component, FIELDS(streakLength), NEEDS(ObjectPool))

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnSwipe(const Gesture& gesture);
};
