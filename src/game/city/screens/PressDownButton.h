#pragma once

#include "engine/scene/Handler.h"

/// Runs an action once when pressed, again after a delay, and then quickly for as long as it is held.
struct PressDownButton {
    float triggerDelay = 0.15f;
    float actionPeriod = 0.075f;
    Callback action;
    bool isPressed = false;
    bool isTriggered = false;
    float elapsedTime = 0;

    void Press();
    void Release();
    void Update(float deltaTime);
};
