#pragma once

#include "engine/audio/AudioSource.h"

/// One play of a clip on a source, with its fade. Whoever keeps it calls `Update` every frame.
class Audio {
public:
    enum class AudioType { Music, Sound, UISound };

    /// Takes over the source with its clip, loop flag and volume.
    Audio(AudioType audioType, AudioSource& source, bool persist, float fadeInSeconds, float fadeOutSeconds);

    /// Absent once it has been given back.
    Ref<AudioSource> audioSource;
    float fadeInSeconds;
    float fadeOutSeconds;
    /// Music that survives scene loads.
    bool persist;

    int audioID() const { return m_AudioID; }
    const Asset<SoundClip>& clip() const { return audioSource ? audioSource->clip : m_InitClip; }
    bool loop() const { return m_Loop; }
    void SetLoop(bool loop);
    void SetMute(bool mute);

    bool playing() const { return m_Playing; }
    bool paused() const { return m_Paused; }
    bool stopping() const { return m_Stopping; }
    bool stopped() const { return m_Stopped; }
    /// It has been updated at least once.
    bool activated() const { return m_Activated; }
    int playedCount() const { return m_PlayedCount; }
    /// Stopped, or through its single pass: the source can be given back.
    bool isFinished() const;

    void Play() { Play(m_InitTargetVolume); }
    void Play(float volume);
    /// Fades out, then stops.
    void Stop();
    void ForceStop();
    void Pause();
    void Resume();

    void SetVolume(float volume);
    void SetVolume(float volume, float fadeSeconds) { SetVolume(volume, fadeSeconds, m_Volume); }
    void SetVolume(float volume, float fadeSeconds, float startVolume);
    /// The default values are the sound manager's distances.
    void Set3DSound(bool useDefaultValues);

    void Update();

private:
    void BeginFade(float target, float start);
    void AdvanceFade(float seconds);
    void ApplyVolume() const;

    int m_AudioID;
    AudioType m_AudioType;
    Asset<SoundClip> m_InitClip;
    bool m_Loop;

    float m_Volume = 0;
    float m_TargetVolume;
    float m_InitTargetVolume;
    float m_OnFadeStartVolume = 0;
    float m_FadeTime = 0;
    std::optional<float> m_TempFadeSeconds;

    float m_PlayTime = 0;
    int m_PlayedCount = 0;
    bool m_Playing = false, m_Paused = false, m_Stopping = false, m_Stopped = false, m_Activated = false;
};

using AudioPtr = std::shared_ptr<Audio>;
