#pragma once

#include "engine/scene/Component.h"

struct Gesture;

/// Shows the crosshair during a fever, and pays for each swipe.
class FeverPoint : public Component {
public:
    Ref<SceneObject> crosshair;
    /// The least time between two paid swipes.
    float swipeDelay = 0.1f;
    /// The least squared movement of a paid swipe.
    float swipeThreshold = 1;

    void StartFeverPoint();
    void StopFeverPoint();
    void Swipe(const Gesture& gesture);

    COMPONENT(FeverPoint, Component, FIELDS(crosshair, swipeDelay, swipeThreshold))

protected:
    void OnDisabled() override;

private:
    double m_LastSwipeTime = 0;
    bool m_IsFever = false;
};
