/*
 * While enabled, lays one pooled streak along each swipe movement.
 */
#include "game/stage_events/fever/SwipeTrail.h"

#include "engine/input/Input.h"

DEFINE_COMPONENT(SwipeTrail)

void SwipeTrail::OnEnabled() {
    Get<ObjectPool>()->DeactivateAll();
    Input::On().onSwipe.Add(this, &SwipeTrail::OnSwipe);
}

void SwipeTrail::OnDisabled() {
    Input::On().onSwipe.Remove(this, &SwipeTrail::OnSwipe);
}

void SwipeTrail::OnSwipe(const Gesture& gesture) {
    const Ref<SceneObject> streak = Get<ObjectPool>()->GetFirstObject();
    // When the pool has no streak to give, this movement goes undrawn.
    if (!streak) return;
    // Half a movement back is its midpoint, so the streak spans it from end to end: a delta of
    // (60, 80) is 100 long, which is scale 1 by default.
    streak->SetPosition(gesture.position - gesture.delta * 0.5f);
    streak->SetLocalRotation(AngleOf(gesture.delta));
    streak->SetLocalScale({glm::length(gesture.delta) / streakLength, 1});
}
