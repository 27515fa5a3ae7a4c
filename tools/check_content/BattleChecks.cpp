// The stage waits for the boss warning to end, and a skill holds its bundle and the camera until it has.

#include <algorithm>

#include "engine/animation/Animator.h"
#include "game/battle/hero/HeroEvent.h"
#include "game/battle/skills/ActiveSkillEffect.h"
#include "game/ui/widgets/AnimEventOnCompleteCallback.h"
#include "tools/check_content/Check.h"

namespace {
// Counts within one state; the overload for a whole animation adds these up over its states.
long CountEvents(const AnimationState& state, std::string_view action) {
    return std::ranges::count(state.clip.events, action, &ClipEvent::action);
}

long CountEvents(const Animation& animation, std::string_view action) {
    long count = 0;
    for (const AnimationState& state : animation.states) count += CountEvents(state, action);
    return count;
}

// A missing state gives false as well, since its negative index is tested before it is used.
bool CallsOnceIn(const Animation& animation, std::string_view stateName, std::string_view action) {
    const int state = animation.FindState(stateName);
    return state >= 0 && CountEvents(animation.states[state], action) == 1;
}

// "Last" means last in the list of states, which must not be empty. The exit has to be at the end
// and free of conditions, because one with a condition might not be taken.
bool UnloadsAtEnd(const Animation& animation) {
    const AnimationState& last = animation.states.back();
    return std::ranges::count(last.behaviours, "UnloadActiveSkillOnStateExit") == 1 &&
           std::ranges::any_of(last.transitions, [](const auto& way) { return way.atEnd && way.conditions.empty(); });
}

// One object can be a skill, a hero and a warning at once; each role is tested by itself and adds
// its own finding. Without an animation nothing further can be read, so that fault is reported
// alone.
const ObjectCheck k_Check([](const Content&, Findings& findings, const std::string& location, SceneObject& object) {
    const bool isSkill = object.GetPointer<ActiveSkillEffect>() != nullptr;
    const bool isHero = object.GetPointer<HeroEvent>() != nullptr;
    const bool isWarning = object.GetPointer<AnimEventOnCompleteCallback>() != nullptr;
    if (!isSkill && !isHero && !isWarning) return;
    const Animator* animator = object.GetPointer<Animator>();
    if (!animator || !animator->animation) return findings.Add(location, "it needs an animator with an animation");
    const Animation& animation = *animator->animation;

    if (isSkill && !UnloadsAtEnd(animation)) findings.Add(location, "a skill's last state must exit and unload it");
    // Only the totals over all states are compared: two sets with two clears pass, two with one
    // fail, and none of either passes.
    if (isSkill &&
        CountEvents(animation, "AnimEvent_SetCenterFocus") != CountEvents(animation, "AnimEvent_ClearFocus")) {
        findings.Add(location, "a skill must clear each focus that it sets");
    }
    // Exactly one call in each state: a state with no call fails, and so does one with two.
    if (isHero && !(CallsOnceIn(animation, "Attack", "AnimEvent_Attack") &&
                    CallsOnceIn(animation, "Attack2", "AnimEvent_Attack"))) {
        findings.Add(location, "a hero's Attack and Attack2 must each call AnimEvent_Attack once");
    }
    if (isWarning && CountEvents(animation, "AnimEvent_Complete") == 0) {
        findings.Add(location, "the animation must report its end with AnimEvent_Complete");
    }
});
}  // namespace
