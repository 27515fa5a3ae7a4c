/*
 * Runs the stored callback and forgets it.
 */
#include "game/ui/widgets/AnimationEventCallback.h"

DEFINE_COMPONENT(AnimationEventCallback)

void AnimationEventCallback::OnCallback() {
    // Emptied before the call, so that a callback may set the next one without losing it.
    std::exchange(m_Callback, nullptr)();
}
