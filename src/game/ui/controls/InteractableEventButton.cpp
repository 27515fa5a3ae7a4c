/*
 * Turns the button states Normal and Disabled into events; other states raise nothing.
 */
#include "game/ui/controls/InteractableEventButton.h"

DEFINE_COMPONENT(InteractableEventButton)

void InteractableEventButton::OnStateChanged(State state) {
    if (state == State::Normal) onInteractableOn.Raise();
    if (state == State::Disabled) onInteractableOff.Raise();
}
