#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

class Voice;

/// How a positional sound fades between its nearest and its farthest distance.
enum class Rolloff { Linear, Inverse };

/// Plays one clip at a time, and stops when it is disabled. It keeps time by the unscaled frame clock, whether or not
/// anything is heard. A change of a field is heard from the end of the frame.
class AudioSource : public Component {
public:
    Asset<SoundClip> clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

    /// Makes the sound quieter the further it is from the camera, in world units.
    bool positional = false;
    Rolloff rolloffMode = Rolloff::Linear;
    float minDistance = 30;
    float maxDistance = 90;

    /// Starts the clip from its beginning.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    /// False while paused.
    bool isPlaying() const { return m_State == State::Playing; }

    COMPONENT(AudioSource, Component,
              FIELDS(clip, volume, loop, mute, playOnEnable, positional, rolloffMode, minDistance, maxDistance),
              ACTIONS(Play, Stop))

protected:
    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDisabled() override;

private:
    enum class State { Stopped, Playing, Paused };

    float Gain() const;
    float DistanceGain() const;

    State m_State = State::Stopped;
    float m_PassLength = 0;
    float m_SecondsLeft = 0;
    std::shared_ptr<Voice> m_Voice;
};
