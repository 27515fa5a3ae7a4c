#pragma once

#include <memory>

#include "engine/animation/Animation.h"
#include "engine/scene/Component.h"

class Puppet;

/// Runs the tracks of a one-state animation forwards or backwards, on request. It sends no clip events.
class Tween : public Component {
public:
    Asset<Animation> tween;
    bool unscaled = false;
    /// Raised each time it reaches an end; a looping one then goes on.
    Event<> onStepComplete;

    Tween();
    ~Tween() override;

    /// Jumps to the start and plays forwards.
    void Restart();
    /// Plays from wherever it is towards the start.
    void PlayBackwards();
    bool IsPlaying() const { return m_IsPlaying; }
    bool IsBackwards() const { return m_IsBackwards; }

    COMPONENT(Tween, Component, FIELDS(tween, unscaled, onStepComplete), ACTIONS(Restart, PlayBackwards))

protected:
    void OnFrame() override;

private:
    const Clip& PlayedClip() const;
    void ShowPose();

    std::unique_ptr<Puppet> m_Puppet;
    float m_Time = 0;
    bool m_IsPlaying = false;
    bool m_IsBackwards = false;
};
