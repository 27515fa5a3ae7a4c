#pragma once

#include "engine/ui/Control.h"

/// Raises an event when it is pressed and released.
class Button : public Control {
public:
    Event<> onClick;

    /// As if the player had clicked: nothing happens while it is hidden or switched off.
    void Click();
    void OnPointerClick(const PointerEvent& /*event*/) override { Click(); }

    COMPONENT(Button, Control, FIELDS(onClick), ACTIONS(Click))
};
