/*
 * Counts game time in periods and raises the action after each one that ends with the button down.
 */
#include "game/ui/controls/ButtonHoldDownAction.h"

DEFINE_COMPONENT(ButtonHoldDownAction)

void ButtonHoldDownAction::OnFrame() {
    if (action.IsEmpty()) return;
    // Runs while released too, so a press waits about one period at most.
    m_ActionTimer += Time::Delta();
    if (m_ActionTimer <= actionPeriodSec) return;
    m_ActionTimer = 0;
    if (m_ButtonDown) action.Raise();
}
