/*
 * Takes each object with an EnemyAnimationEvents component and tests the animation of the single
 * animator at or below it. The first state, the entry transitions and the Die state are judged
 * separately, so one body can report several faults. The count of animators is settled first,
 * because the other tests read that animation.
 */
#include "engine/animation/Animator.h"
#include "tools/check_content/Check.h"

// The stage waits for every body to finish appearing and dying, so a body that cannot stalls the game.

namespace {

/// The bodies of a wave are placed this far apart, and are only counted once the last one stands.
constexpr float k_PlacementPeriod = 0.1f;

bool Appears(const Animation& animation) {
    const AnimationState& first = animation.states.front();
    const auto leavesUnasked = [](const Transition& way) { return way.atEnd && way.conditions.empty(); };
    // The clip must be longer than the period: exactly 0.1 fails.
    return std::ranges::count(first.behaviours, "EnemyAppearBehaviour") == 1 && first.clip.length > k_PlacementPeriod &&
           std::ranges::any_of(first.transitions, leavesUnasked);
}

bool CanStartIdle(const Animation& animation) {
    return std::ranges::any_of(animation.entryTransitions, [&animation](const Transition& way) {
        // A target above 0 skips the first state, the appearing one. Idle must be the only
        // condition, or setting it alone would not be enough.
        return way.target > 0 && way.conditions.size() == 1 &&
               way.conditions.front().parameter == animation.FindParameter("Idle");
    });
}

bool Dies(const Animation& animation) {
    const int die = animation.FindState("Die");
    // The missing state is ruled out before `die` serves as an index below.
    if (die < 0 || std::ranges::count(animation.anyStateTransitions, die, &Transition::target) == 0) return false;
    const std::vector<ClipEvent>& events = animation.states[die].clip.events;
    // Looks at the last event in the list only; an earlier AnimEvent_Dead does not count.
    return !events.empty() && events.back().action == "AnimEvent_Dead";
}

const ObjectCheck k_Check([](const Content&, Findings& findings, const std::string& location, SceneObject& object) {
    const TypeInfo* bodyType = TypeInfo::Find("EnemyAnimationEvents");
    if (!bodyType || !object.Get(*bodyType)) return;
    const auto animators = object.GetAllInChildren<Animator>(Search::All);
    if (animators.size() != 1 || !animators.front()->animation) {
        findings.Add(location, "an enemy body needs exactly one animator, with an animation");
        return;
    }
    const Animation& animation = *animators.front()->animation;
    if (!Appears(animation)) findings.Add(location, "an enemy's first state must report its appearing, last and exit");
    if (!CanStartIdle(animation)) findings.Add(location, "an enemy must skip its appearing when Idle is set at once");
    if (!Dies(animation)) findings.Add(location, "an enemy's Die must follow any state and end in AnimEvent_Dead");
});

}  // namespace
