/*
 * Moves a clock along the clip of the first state, forwards or backwards, and poses the object at
 * that time.
 */
#include "engine/animation/Tween.h"

#include <stdexcept>

#include "engine/animation/Puppet.h"

DEFINE_COMPONENT(Tween)

Tween::Tween() = default;
// Defined here, where Puppet is a complete type, as unique_ptr needs for deleting it.
Tween::~Tween() = default;

void Tween::Restart() {
    m_Time = 0;
    m_IsPlaying = true;
    m_IsBackwards = false;
    ShowPose();
}

void Tween::PlayBackwards() {
    m_IsPlaying = m_IsBackwards = true;
}

void Tween::OnFrame() {
    if (!m_IsPlaying) return;
    const Clip& clip = PlayedClip();
    const float seconds = unscaled ? Time::UnscaledDelta() : Time::Delta();
    m_Time += m_IsBackwards ? -seconds : seconds;
    const bool isComplete = m_IsBackwards ? m_Time <= 0 : m_Time >= clip.length;
    if (isComplete) {
        // Playing backwards stops at 0 even when the clip loops. Forwards, a looping clip of
        // length 2 at 2.1 goes on at 0.1; the length test keeps zero out of fmod.
        m_IsPlaying = clip.loop && clip.length > 0 && !m_IsBackwards;
        m_Time = m_IsPlaying ? std::fmod(m_Time, clip.length) : std::clamp(m_Time, 0.0f, clip.length);
    }
    ShowPose();
    // Raised last, so that a handler calling Restart is not overwritten.
    if (isComplete) onStepComplete.Raise();
}

const Clip& Tween::PlayedClip() const {
    if (!tween) throw std::logic_error("the tween has no animation");
    return tween->states.front().clip;
}

void Tween::ShowPose() {
    const Clip& clip = PlayedClip();
    if (!m_Puppet) m_Puppet = std::make_unique<Puppet>(*tween, Object());
    clip.Sample(m_Time, m_Puppet->StartPose());
    m_Puppet->Apply();
}
