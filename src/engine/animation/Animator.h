#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/Puppet.h"
#include "engine/scene/Component.h"

class StateBehaviour;

/// Plays an Animation on its object and the objects below, with or without a window. See docs/animation.md.
///
/// It guarantees that a trigger waits until a transition takes it, at the next update at the earliest; that the entry
/// state is decided at the first update; that a long frame skips no event and no state; and that nothing is called once
/// the object was hidden. Hiding or disabling clears the triggers and rewinds to the entry without leaving the state.
class Animator : public Component {
public:
    /// Set it in markup, or through `SetAnimation`.
    Asset<Animation> animation;
    float speed = 1;
    /// Ignores the time scale.
    bool unscaled = false;

    Animator();
    ~Animator() override;

    /// Starts over with another animation, and finds its parts anew.
    void SetAnimation(Asset<Animation> newAnimation);

    // A parameter that no transition asks about is ignored, so one piece of code can drive unlike animations.

    void SetTrigger(std::string_view name) { Set(name, {1, true}); }
    void ResetTrigger(std::string_view name) { Set(name, {}); }
    void ResetAllTriggers();
    void SetBool(std::string_view name, bool value) { Set(name, {value ? 1.0f : 0.0f}); }
    void SetInt(std::string_view name, int value) { Set(name, {static_cast<float>(value)}); }
    void SetFloat(std::string_view name, float value) { Set(name, {value}); }
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    /// Goes to the start of a state at the next update, whatever the transitions say. Throws if there is none.
    void Play(std::string_view stateName);

    /// Empty before the first update and after the animation has stopped.
    std::string_view StateName() const;
    /// Seconds into the current state's clip.
    float StateTime() const { return m_Time; }
    /// In seconds, of the state at that index in the order of the file (a base's states first).
    float ClipLength(int index) const;

    /// This animator's own instances of a behaviour class, over all states.
    template <class T>
    std::vector<T*> Behaviours() {
        std::vector<T*> found;
        for (const Attached& attached : AllBehaviours()) {
            if (T* match = dynamic_cast<T*>(attached.behaviour.get())) found.push_back(match);
        }
        return found;
    }

    /// Moves on by that many seconds of its own time. The frame does this for every running animator.
    void Advance(float seconds);

    COMPONENT(Animator, Component, FIELDS(animation, speed, unscaled), ACTIONS(SetTrigger, Play))

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend struct AnimatorSteps;

    struct Parameter {
        float value = 0;
        bool isTrigger = false;
    };

    struct Attached {
        int state;
        std::unique_ptr<StateBehaviour> behaviour;
    };

    static constexpr int k_NoState = -1;
    /// For `m_ClosedFrom`: no state is known to be closed.
    static constexpr int k_Unchecked = -2;

    void Set(std::string_view name, Parameter value);
    const std::vector<Attached>& AllBehaviours();
    /// Binds the animation if that is still to do; false when there is none.
    bool Prepare();
    void Rewind();

    const Transition* FirstOpen(const std::vector<Transition>& transitions, bool atEnd) const;
    const Transition* OpenInterruption(int state) const;
    void Consume(const Transition& transition);

    // These run game code, and return false when it hid or restarted the animator.
    bool TakeDueTransitions();
    bool Take(const Transition& transition);
    bool ChangeState(int target, float fade);
    bool Notify(int state, void (StateBehaviour::*callback)(Animator&));
    bool RunClips(float seconds);
    bool SendEventsUpTo(float time);

    void ShowPose();
    void ShowComingPose();

    /// Held in the animator itself: a frame poses hundreds of animators, and one more block of the heap for each
    /// was one more wait for memory.
    std::optional<Puppet> m_Puppet;
    int m_State = k_NoState;
    int m_PosedState = k_NoState;  ///< Outlasts `m_State`, so that a stopped animation holds its pose.
    int m_RequestedState = k_NoState;
    float m_Time = 0;
    float m_AlwaysTime = 0;
    float m_FadeLength = 0, m_FadeLeft = 0;
    size_t m_NextEvent = 0;
    unsigned m_Run = 0;  ///< Changes at each rewind.
    /// The state from which no interruption was open when the parameters were last as they are, so that a frame
    /// need not test every transition again while nothing changes.
    int m_ClosedFrom = k_Unchecked;
    bool m_HasEntered = false;
    bool m_IsPoseStale = true;
    std::vector<Parameter> m_Parameters;
    std::vector<float> m_FadeFrom;
    std::vector<Attached> m_Behaviours;
};
