#pragma once

#include "engine/ui/Toggle.h"

/// A toggle that reports when it becomes usable or unusable.
class InteractableEventToggle : public Toggle {
public:
    Event<> onInteractableOn, onInteractableOff;

    COMPONENT(InteractableEventToggle, Toggle, FIELDS(onInteractableOn, onInteractableOff))

protected:
    void OnStateChanged(State state) override;
};
