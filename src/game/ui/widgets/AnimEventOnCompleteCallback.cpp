/*
 * Fires the trigger that starts the animation, whose end event is to call AnimEvent_Complete.
 */
#include "game/ui/widgets/AnimEventOnCompleteCallback.h"

#include "engine/animation/Animator.h"
#include "game/core/MetaData.h"

DEFINE_COMPONENT(AnimEventOnCompleteCallback)

void AnimEventOnCompleteCallback::Activate() {
    Get<Animator>()->SetTrigger(MetaData::k_Hash_Active);
}
