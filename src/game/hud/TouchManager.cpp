/*
 * Registers the component, whose few members are all defined inline.
 */
#include "game/hud/TouchManager.h"

DEFINE_COMPONENT(TouchManager)
