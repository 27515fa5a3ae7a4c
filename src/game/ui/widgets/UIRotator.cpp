/*
 * Turns the object a little each frame, in a routine that runs until stopped.
 */
#include "game/ui/widgets/UIRotator.h"

DEFINE_COMPONENT(UIRotator)

void UIRotator::OnStarted() {
    if (rotateOnStart) Rotate();
}

void UIRotator::Rotate() {
    // Two routines at once would double the speed.
    Stop();
    m_Rotation = StartRoutine(RotateCoro());
}

Routine UIRotator::RotateCoro() {
    while (true) {
        // Keeps the angle within one turn: -361 becomes -1.
        Object().SetLocalRotation(std::fmod(Object().LocalRotation() - speed * Time::Delta(), 360.0f));
        co_await NextFrame();
    }
}
