/*
 * Plays an Animation's state machine on an object. Each frame the update step first takes due
 * transitions, then moves the clip's time on, sending events and following ways out at the clip's
 * end, and poses the puppet only if something changed. A later step poses those animators that
 * have not yet had an update. Behaviours and event receivers may disable the animator or swap its
 * animation in mid-update, so the methods that call them return false when the update must stop.
 */
#include "engine/animation/Animator.h"

#include <stdexcept>

#include "engine/animation/Puppet.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/Prefetch.h"
#include "engine/os/Random.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/World.h"

DEFINE_COMPONENT(Animator)

namespace {
/// Ends an update that goes round a circle of states without length.
constexpr int k_MaxClipEndsAnUpdate = 256;

ActiveList<Animator> g_Running;
/// The running animators that have had no update since they were shown or rewound, in the order of `g_Running`, so
/// that the latecomers' step need not look at every animator of a crowded scene.
ActiveList<Animator> g_Unentered;
/// A running animator was rewound, and so joined `g_Unentered` out of the order of `g_Running`.
bool g_UnenteredOutOfOrder = false;
}  // namespace

/// The animators' share of a frame.
struct AnimatorSteps {
    static void Update() {
        const auto advance = [](Animator& animator) {
            const float seconds = (animator.unscaled ? Time::UnscaledDelta() : Time::Delta()) * animator.speed;
            Guarded(&animator, [&] { animator.Advance(seconds); });
        };
        // The prefetch goes in stages, since each needs what the one before brought in: the
        // animator itself must be at hand before its puppet and parameters can be looked at.
        g_Running.ForEach(advance, [](const Animator& animator, int steps) {
            if (steps == 4) return Prefetch(&animator, sizeof(Animator));
            if (!animator.m_Puppet) return;
            if (steps == 3) {
                Prefetch(&animator.Object(), sizeof(SceneObject));
                Prefetch(animator.m_Parameters.data());
            } else {
                animator.m_Puppet->Prefetch(steps);
            }
        });
    }

    /// What was shown too late for this frame's update must not flash up in its old pose.
    static void PoseLatecomers() {
        const auto pose = [](Animator& animator) {
            if (!animator.m_HasEntered) Guarded(&animator, [&] { animator.ShowComingPose(); });
        };
        // Normally the short list is enough. After a rewind has upset its order, the poses are set
        // by walking all running animators, and the list is then rebuilt in their order.
        if (!std::exchange(g_UnenteredOutOfOrder, false)) return g_Unentered.ForEach(pose);
        g_Running.ForEach(pose);
        g_Unentered.Clear();
        g_Running.ForEach([](Animator& animator) {
            if (!animator.m_HasEntered) g_Unentered.Add(&animator);
        });
    }
};

static const FrameStep k_UpdateStep(FramePhase::Animation, AnimatorSteps::Update);
static const FrameStep k_LatecomerStep(FramePhase::Layout, AnimatorSteps::PoseLatecomers);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnEnabled() {
    g_Running.Add(this);
    // Disabling rewinds, so it has not entered.
    g_Unentered.Add(this);
}

void Animator::OnDisabled() {
    g_Running.Remove(this);
    // This must come before Rewind, which clears the flag. An animator that has entered has
    // already left the list.
    if (!m_HasEntered) g_Unentered.Remove(this);
    Rewind();
}

void Animator::Rewind() {
    // A new run number tells any Notify or SendEventsUpTo still on the call stack that its state
    // is gone.
    ++m_Run;
    m_HasEntered = false;
    m_State = m_PosedState = m_RequestedState = k_NoState;
    m_Time = m_FadeLeft = 0;
    ResetAllTriggers();
}

void Animator::SetAnimation(Asset<Animation> newAnimation) {
    // Puts the parts back into their start pose, since the new animation may not touch everything
    // that the old one moved.
    if (m_Puppet) {
        m_Puppet->StartPose();
        m_Puppet->Apply();
    }
    // One that has not entered is already in the list and must not be added twice.
    if (IsRunning() && m_HasEntered) {
        g_Unentered.Add(this);
        g_UnenteredOutOfOrder = true;
    }
    Rewind();
    animation = std::move(newAnimation);
    m_Puppet.reset();
    m_Parameters.clear();
    m_Behaviours.clear();
}

// Sets up the puppet on first need and returns false without an animation. Resizing keeps the
// parameters that were set before this.
bool Animator::Prepare() {
    if (m_Puppet || !animation) return m_Puppet.has_value();
    m_Puppet.emplace(*animation, Object());
    m_Parameters.resize(animation->parameters.size());
    m_ClosedFrom = k_Unchecked;
    m_FadeFrom.resize(animation->channels.size());
    AllBehaviours();
    return true;
}

const std::vector<Animator::Attached>& Animator::AllBehaviours() {
    if (!m_Behaviours.empty() || !animation) return m_Behaviours;
    for (int state = 0; state < std::ssize(animation->states); ++state) {
        for (const std::string& name : animation->states[state].behaviours) {
            auto behaviour = StateBehaviour::Create(name);
            if (!behaviour) throw std::invalid_argument(fmt::format("there is no state behaviour '{}'", name));
            m_Behaviours.push_back({state, std::move(behaviour)});
        }
    }
    return m_Behaviours;
}

// Ignores a name that the animation does not use. The value may arrive before Prepare, so the list
// is sized here as well. Any change may open a way out, so the remembered "all closed" is dropped.
void Animator::Set(std::string_view name, Parameter value) {
    const int index = animation ? animation->FindParameter(name) : -1;
    if (index < 0) return;
    m_Parameters.resize(animation->parameters.size());
    m_Parameters[index] = value;
    m_ClosedFrom = k_Unchecked;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = animation ? animation->FindParameter(name) : -1;
    // Parameters get their room only in Set or Prepare; until then each reads as 0.
    return index >= 0 && index < std::ssize(m_Parameters) ? m_Parameters[index].value : 0;
}

void Animator::ResetAllTriggers() {
    for (Parameter& parameter : m_Parameters) {
        if (parameter.isTrigger) parameter = {};
    }
    m_ClosedFrom = k_Unchecked;
}

void Animator::Play(std::string_view stateName) {
    // Only notes the request. The next update carries it out ahead of any transition, and another
    // Play before then replaces it.
    m_RequestedState = animation ? animation->FindState(stateName) : k_NoState;
    if (m_RequestedState < 0) throw std::invalid_argument(fmt::format("there is no state '{}' to play", stateName));
}

std::string_view Animator::StateName() const {
    return m_State == k_NoState ? std::string_view() : animation->states[m_State].name;
}

float Animator::ClipLength(int index) const {
    if (!animation) throw std::logic_error("the animator has no animation");
    return animation->states.at(static_cast<size_t>(index)).clip.length;
}

void Animator::Advance(float seconds) {
    if (!IsRunning() || !Prepare()) return;
    // A negative speed holds the clip still; it does not play backwards.
    seconds = std::max(seconds, 0.0f);
    if (!TakeDueTransitions()) return;
    m_IsPoseStale |= seconds > 0 && (m_FadeLeft > 0 || !animation->always.tracks.empty());
    m_FadeLeft -= std::min(seconds, m_FadeLeft);
    if (animation->always.length > 0) m_AlwaysTime = std::fmod(m_AlwaysTime + seconds, animation->always.length);
    // One pose at the end covers the whole update, unless an event needed it sooner.
    if (RunClips(seconds) && m_IsPoseStale) ShowPose();
}

// Returns the first transition in list order whose conditions all hold, or null. Ways at the
// clip's end and interruptions are kept apart by atEnd, and a way at the end may lead back to its
// own state without a trigger.
const Transition* Animator::FirstOpen(const std::vector<Transition>& transitions, bool atEnd) const {
    const auto holds = [this](const Transition::Condition& it) { return it.Holds(m_Parameters[it.parameter].value); };
    for (const Transition& transition : transitions) {
        if (transition.atEnd != atEnd || !std::ranges::all_of(transition.conditions, holds)) continue;
        // Only a trigger restarts a state; a lasting condition would pin it to its first frame.
        const auto isTrigger = [this](const Transition::Condition& it) { return m_Parameters[it.parameter].isTrigger; };
        const bool restarts = !atEnd && m_State != k_NoState && transition.target == m_State;
        if (!restarts || std::ranges::any_of(transition.conditions, isTrigger)) return &transition;
    }
    return nullptr;
}

const Transition* Animator::OpenInterruption(int state) const {
    if (state == k_NoState) return FirstOpen(animation->anyStateTransitions, false);
    const AnimationState& current = animation->states[state];
    const Transition* any = current.isFinal ? nullptr : FirstOpen(animation->anyStateTransitions, false);
    return any ? any : FirstOpen(current.transitions, false);
}

// A trigger works once: the transition that it opened resets it, while bools and numbers keep
// their values.
void Animator::Consume(const Transition& transition) {
    for (const Transition::Condition& condition : transition.conditions) {
        if (m_Parameters[condition.parameter].isTrigger) m_Parameters[condition.parameter] = {};
    }
    m_ClosedFrom = k_Unchecked;
}

bool Animator::TakeDueTransitions() {
    const bool isFirstUpdate = !std::exchange(m_HasEntered, true);
    if (isFirstUpdate) g_Unentered.Remove(this);
    // A requested state takes the place of the entry and of any interruption in this update, and
    // uses its own fade.
    if (m_RequestedState != k_NoState) return ChangeState(std::exchange(m_RequestedState, k_NoState), -1);
    if (isFirstUpdate) {
        const Transition* entry = FirstOpen(animation->entryTransitions, false);
        if (!(entry ? Take(*entry) : ChangeState(0, 0))) return false;
    }
    // Whether an interruption is open depends only on the state and the parameters. Once all were
    // found closed, the check is skipped until the state or a parameter changes.
    if (m_State != m_ClosedFrom) {
        const Transition* interruption = OpenInterruption(m_State);
        if (!interruption) m_ClosedFrom = m_State;
        if (interruption && !Take(*interruption)) return false;
    }
    // If an interruption follows the entry at once, the entered state was never seen, so there is
    // nothing to fade from.
    if (isFirstUpdate) m_FadeLeft = 0;
    return true;
}

bool Animator::Take(const Transition& transition) {
    Consume(transition);
    return ChangeState(transition.target, transition.fade);
}

bool Animator::ChangeState(int target, float fade) {
    // The state is left before its behaviours hear of it. m_PosedState stays as it was, so that a
    // stop holds the last pose.
    const int left = std::exchange(m_State, k_NoState);
    if (left != k_NoState && !Notify(left, &StateBehaviour::OnStateExit)) return false;
    // Hiding disables the animator and so rewinds it; the return below then reports that it no
    // longer runs.
    if (target == Transition::k_Hide) SetActive(false);
    if (target < 0) return IsRunning();

    const AnimationState& state = animation->states[target];
    // The transition's fade comes first, then the state's, then the animation's: with -1, -1 and
    // 0.2 the fade takes 0.2 seconds.
    if (fade < 0) fade = state.fade < 0 ? animation->fade : state.fade;
    m_FadeLength = m_FadeLeft = m_PosedState == k_NoState ? 0 : fade;
    if (m_FadeLeft > 0) std::ranges::copy(m_Puppet->Values(), m_FadeFrom.begin());

    m_State = m_PosedState = target;
    m_IsPoseStale = true;
    m_Time = state.randomStart ? Random::Decoration().Value() * state.clip.length : 0;
    // A random start skips the events before it: starting at 0.5 with events at 0.2, 0.5 and 0.9,
    // the next is index 1, so the one at 0.5 is still sent.
    m_NextEvent = std::ranges::lower_bound(state.clip.events, m_Time, {}, &ClipEvent::time) - state.clip.events.begin();
    return Notify(target, &StateBehaviour::OnStateEnter);
}

bool Animator::Notify(int state, void (StateBehaviour::*callback)(Animator&)) {
    const unsigned run = m_Run;
    // A callback may clear the list through SetAnimation, so the run is compared before each step
    // and no iterator is held.
    for (size_t index = 0; run == m_Run && index < m_Behaviours.size(); ++index) {
        if (m_Behaviours[index].state != state) continue;
        Guarded(this, [&] { (*m_Behaviours[index].behaviour.*callback)(*this); });
    }
    return run == m_Run;
}

// Spends the whole time step, across clip ends if need be. In a looping clip of 1 second at 0.9, a
// step of 0.3 plays 0.1 to the end, returns to 0 and plays on to 0.2.
bool Animator::RunClips(float seconds) {
    for (int ends = 0; m_State != k_NoState && ends < k_MaxClipEndsAnUpdate; ++ends) {
        const AnimationState& state = animation->states[m_State];
        const float untilEnd = state.clip.length - m_Time;
        m_IsPoseStale |= seconds > 0 && untilEnd > 0;
        m_Time = seconds < untilEnd ? m_Time + seconds : state.clip.length;
        if (!SendEventsUpTo(m_Time)) return false;
        if (seconds < untilEnd) break;

        seconds -= untilEnd;
        if (const Transition* next = FirstOpen(state.transitions, true)) {
            if (!Take(*next)) return false;
        } else if (state.clip.loop && state.clip.length > 0) {
            m_Time = 0;
            m_NextEvent = 0;
        } else {
            // The clip rests at its end. Later updates arrive here again with nothing left to
            // play, so a way out at the end can still open when its conditions come true.
            break;
        }
    }
    return true;
}

bool Animator::SendEventsUpTo(float time) {
    const unsigned run = m_Run;
    const Clip& clip = animation->states[m_State].clip;
    while (m_NextEvent < clip.events.size() && clip.TimeOf(clip.events[m_NextEvent]) <= time) {
        // The receiver may read where the parts are, or swap the animation that holds the event.
        const Asset<Animation> playing = animation;
        if (m_IsPoseStale) ShowPose();
        // The index moves on before the receiver runs, so the same event is not sent again. The
        // run is compared on both sides of the call, as a rewind makes the index and the state
        // meaningless.
        if (run == m_Run) Puppet::Send(clip.events[m_NextEvent++], Object());
        if (run != m_Run) return false;
    }
    return true;
}

// Builds the pose in layers: the start pose, then the always clip, then the state's clip, and last
// a blend with the values held when the fade began.
void Animator::ShowPose() {
    m_IsPoseStale = false;
    const std::span<float> values = m_Puppet->StartPose();
    if (!animation->always.tracks.empty()) animation->always.Sample(m_AlwaysTime, values);
    if (m_PosedState != k_NoState) animation->states[m_PosedState].clip.Sample(m_Time, values);
    if (m_FadeLeft > 0) {
        // The old pose's share falls from 1 to 0: with 0.1 of 0.4 seconds left, 0.25 goes into the
        // easing. The length cannot be 0 here, as the time left never exceeds it.
        const float old = Eased(Ease::Smooth, m_FadeLeft / m_FadeLength);
        for (size_t index = 0; index < values.size(); ++index) {
            // Such a property takes its new value at once and is not blended.
            if (Channel::Replaces(animation->channels[index].property)) continue;
            values[index] = Lerp(values[index], m_FadeFrom[index], old);
        }
    }
    m_Puppet->Apply();
}

// Foretells the state that the first update will enter and shows its first frame. It consumes no
// trigger and calls no behaviour, so that update still finds everything as it was.
void Animator::ShowComingPose() {
    if (!Prepare()) return;
    int state = m_RequestedState;
    if (state == k_NoState) {
        const Transition* entry = FirstOpen(animation->entryTransitions, false);
        const Transition* taken = entry ? entry : OpenInterruption(0);
        state = taken ? taken->target : 0;
    }
    // The way taken leads to a stop or to hiding, so there is no clip to show.
    if (state < 0) return;
    animation->states[state].clip.Sample(0, m_Puppet->StartPose());
    m_Puppet->Apply();
}
