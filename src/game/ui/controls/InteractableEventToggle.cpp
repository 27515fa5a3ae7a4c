/*
 * Turns the toggle states Normal and Disabled into events; other states raise nothing.
 */
#include "game/ui/controls/InteractableEventToggle.h"

DEFINE_COMPONENT(InteractableEventToggle)

void InteractableEventToggle::OnStateChanged(State state) {
    if (state == State::Normal) onInteractableOn.Raise();
    if (state == State::Disabled) onInteractableOff.Raise();
}
