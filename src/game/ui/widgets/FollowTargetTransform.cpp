/*
 * Copies the target's position every frame; without one the object stays put.
 */
#include "game/ui/widgets/FollowTargetTransform.h"

DEFINE_COMPONENT(FollowTargetTransform)

void FollowTargetTransform::OnFrame() {
    if (target) SetPosition(target->Position());
}
