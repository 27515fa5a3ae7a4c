/*
 * Raises the click event while the control runs and is interactable, dimmed or not.
 */
#include "engine/ui/Button.h"

DEFINE_COMPONENT(Button)

void Button::Click() {
    if (IsRunning() && IsInteractable()) onClick.Raise();
}
