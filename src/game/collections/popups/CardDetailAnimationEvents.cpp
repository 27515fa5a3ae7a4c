/*
 * Registers the component, whose methods are all inline in the header.
 */
#include "game/collections/popups/CardDetailAnimationEvents.h"

DEFINE_COMPONENT(CardDetailAnimationEvents)
