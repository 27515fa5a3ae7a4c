/*
 * Supplies the hub's component definition; its events need no code here.
 */
#include "game/core/EventManager.h"

DEFINE_COMPONENT(EventManager)
