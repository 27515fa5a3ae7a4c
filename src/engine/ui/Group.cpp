/*
 * Defines the component; its opacity is stored in the widget, not here.
 */
#include "engine/ui/Group.h"

DEFINE_COMPONENT(Group)
