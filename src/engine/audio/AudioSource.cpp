/*
 * Runs a clock of its own beside a voice that the mixer may decline to give, so playing, pausing
 * and ending work the same without one. Play sets the clock and asks for the voice, OnLateFrame
 * hands it the current gain and loop and counts the clock down, and Stop lets go of it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/Voice.h"
#include "engine/render/Camera.h"

DEFINE_COMPONENT(AudioSource)

void AudioSource::Play() {
    Stop();
    if (!clip || !IsRunning()) return;
    m_State = State::Playing;
    m_SecondsLeft = m_PassLength = clip->length;
    m_Voice = Mixer::Start(clip, Gain(), loop);
}

void AudioSource::Stop() {
    m_State = State::Stopped;
    // The mixer shares the voice, and drops it after at most one fading block.
    if (m_Voice) std::exchange(m_Voice, nullptr)->stopped = true;
}

void AudioSource::Pause() {
    if (m_State != State::Playing) return;
    m_State = State::Paused;
    if (m_Voice) m_Voice->paused = true;
}

void AudioSource::Resume() {
    if (m_State != State::Paused) return;
    m_State = State::Playing;
    if (m_Voice) m_Voice->paused = false;
}

void AudioSource::OnEnabled() {
    if (playOnEnable) Play();
}

void AudioSource::OnLateFrame() {
    if (m_Voice) {
        m_Voice->gain = Gain();
        m_Voice->loop = loop;
    }
    if (m_State != State::Playing) return;
    m_SecondsLeft -= Time::UnscaledDelta();
    if (m_SecondsLeft > 0) return;
    if (loop) {
        // Adding the length keeps the overshoot: 0.01 s past the end of a 2 s clip leaves 1.99 s.
        m_SecondsLeft += m_PassLength;
    } else {
        // The device lags a little behind the frame clock, so the voice is left to reach its own end.
        m_Voice = nullptr;
        m_State = State::Stopped;
    }
}

void AudioSource::OnDisabled() {
    Stop();
}

float AudioSource::Gain() const {
    if (mute) return 0;
    return std::clamp(volume, 0.0f, 1.0f) * (positional ? DistanceGain() : 1);
}

float AudioSource::DistanceGain() const {
    const Camera* camera = Camera::Current();
    const float distance = glm::distance(Position(), camera ? camera->Position() : Vec2(0));
    if (distance <= minDistance) return 1;
    if (distance >= maxDistance) return 0;
    // At distance 75, with the default 30 and 90, linear gives 15 / 60 = 0.25 and inverse 30 / 75
    // = 0.4.
    return rolloffMode == Rolloff::Linear ? (maxDistance - distance) / (maxDistance - minDistance)
                                          : minDistance / distance;
}
