/*
 * Press fires the action at once; while held, each Update fires it at most once, first after
 * triggerDelay, then after every actionPeriod.
 */
#include "game/city/screens/PressDownButton.h"

void PressDownButton::Press() {
    Release();
    isPressed = true;
    action();
}

void PressDownButton::Release() {
    isPressed = false;
    isTriggered = false;
    elapsedTime = 0;
}

void PressDownButton::Update(float deltaTime) {
    if (!isPressed) return;
    elapsedTime += deltaTime;
    if (elapsedTime <= (isTriggered ? actionPeriod : triggerDelay)) return;
    elapsedTime = 0;
    isTriggered = true;
    action();
}
