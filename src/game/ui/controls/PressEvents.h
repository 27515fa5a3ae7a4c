#pragma once

#include "engine/ui/PointerHandler.h"

/// Lets markup wire actions to the moments of a press, where a click alone would come too late.
class PressEvents : public PointerHandler {
public:
    Event<> onDown;
    Event<> onUp;
    Event<> onExit;

    void OnPointerDown(const PointerEvent& /*event*/) override { onDown.Raise(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { onUp.Raise(); }
    void OnPointerExit(const PointerEvent& /*event*/) override { onExit.Raise(); }

    COMPONENT(PressEvents, PointerHandler, FIELDS(onDown, onUp, onExit))
};
