#pragma once

#include "engine/ui/Button.h"

/// A button that reports when it becomes usable or unusable.
class InteractableEventButton : public Button {
public:
    Event<> onInteractableOn, onInteractableOff;

    COMPONENT(InteractableEventButton, Button, FIELDS(onInteractableOn, onInteractableOff))

protected:
    void OnStateChanged(State state) override;
};
