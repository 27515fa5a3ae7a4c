#pragma once

#include "engine/ui/PointerHandler.h"

/// Repeats an action while its object is held down.
class ButtonHoldDownAction : public PointerHandler {
public:
    float actionPeriodSec = 0.1f;
    Event<> action;

    void OnPointerDown(const PointerEvent& /*event*/) override { m_ButtonDown = true; }
    void OnPointerUp(const PointerEvent& /*event*/) override { m_ButtonDown = false; }

    COMPONENT(ButtonHoldDownAction, PointerHandler, FIELDS(actionPeriodSec, action))

protected:
    void OnFrame() override;
    /// A hidden button never hears the finger lift.
    void OnDisabled() override { m_ButtonDown = false; }

private:
    bool m_ButtonDown = false;
    float m_ActionTimer = 0;
};
