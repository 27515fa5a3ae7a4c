/*
 * Registers the component, whose handlers all stand in the header.
 */
#include "game/ui/controls/PressEvents.h"

DEFINE_COMPONENT(PressEvents)
