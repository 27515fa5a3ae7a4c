/*
 * Puts the object where the swipe is, for as long as the component is enabled.
 */
#include "game/ui/widgets/FollowPointer.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

DEFINE_COMPONENT(FollowPointer)

void FollowPointer::OnEnabled() {
    Input::On().onSwipe.Add(this, &Self::OnSwipe);
}

void FollowPointer::OnDisabled() {
    // Without this a disabled object would go on following swipes.
    Input::On().onSwipe.Remove(this, &Self::OnSwipe);
}

void FollowPointer::OnSwipe(const Gesture& gesture) {
    // The gesture is on the screen, so the inverse of the camera's mapping takes it back into the
    // world.
    SetPosition(Camera::CurrentToScreen().Inverse().Point(gesture.position));
}
