/*
 * Defines the component; its handlers do nothing unless overridden.
 */
#include "engine/ui/PointerHandler.h"

DEFINE_COMPONENT(PointerHandler)
