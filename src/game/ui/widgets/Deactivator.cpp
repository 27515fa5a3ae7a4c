/*
 * Registers the component, whose actions are defined in its class.
 */
#include "game/ui/widgets/Deactivator.h"

DEFINE_COMPONENT(Deactivator)
