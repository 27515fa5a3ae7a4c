/*
 * Registers the pause menu's component, whose behaviour comes from PausingPopup.
 */
#include "game/stage_events/ufo/BrazilExitPopup.h"

DEFINE_COMPONENT(BrazilExitPopup)
