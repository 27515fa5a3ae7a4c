/*
 * Registers a component that has no fields or behaviour of its own.
 */
#include "game/ui/layout/NoSwipeUITagToAllChild.h"

DEFINE_COMPONENT(NoSwipeUITagToAllChild)
