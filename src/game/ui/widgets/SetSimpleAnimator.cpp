/*
 * Fires a trigger, by its hash, on the animator that GetInChildren finds.
 */
#include "game/ui/widgets/SetSimpleAnimator.h"

#include "engine/animation/Animator.h"
#include "game/core/MetaData.h"

DEFINE_COMPONENT(SetSimpleAnimator)

void SetSimpleAnimator::OnEnabled() {
    Object().GetInChildren<Animator>()->SetTrigger(MetaData::k_Hash_Active);
}
