/*
 * Plays one clip on a source it has taken over and fades its volume. `Play`, `Stop` and
 * `SetVolume` only set up a fade; `Update` advances it, applies it to the source and follows the
 * playback. `m_Volume` holds the faded level, and `ApplyVolume` multiplies it by the volume of the
 * audio type, so a change of that setting takes effect at the next update. Calls on a source that
 * is gone do nothing to it.
 */
#include "game/audio/Audio.h"

#include "game/audio/SoundManager.h"

namespace {
int g_NextAudioID = 0;
}  // namespace

Audio::Audio(AudioType audioType, AudioSource& source, bool persist, float fadeInSeconds, float fadeOutSeconds)
    : audioSource(source),
      fadeInSeconds(fadeInSeconds),
      fadeOutSeconds(fadeOutSeconds),
      persist(persist),
      m_AudioID(g_NextAudioID++),
      m_AudioType(audioType),
      m_InitClip(source.clip),
      m_Loop(source.loop),
      m_TargetVolume(source.volume),
      m_InitTargetVolume(source.volume) {
    // The initializers have already kept the source's volume as the target, so the sound can start
    // silent and fade up to it.
    source.volume = 0;
    source.playOnEnable = false;
    SetMute(SoundManager::IsMuted(audioType));
}

void Audio::SetLoop(bool loop) {
    m_Loop = loop;
    if (audioSource) audioSource->loop = loop;
}

void Audio::SetMute(bool mute) {
    if (audioSource) audioSource->mute = mute;
}

bool Audio::isFinished() const {
    // A paused sound is not finished, and a looping one finishes only by being stopped, however
    // many passes it has made.
    return !m_Playing && !m_Paused && (m_Stopped || (!m_Loop && m_PlayedCount >= 1));
}

void Audio::Play(float volume) {
    if (!audioSource) return;
    BeginFade(volume, m_Volume);
    // Waiting for the first update would cut the attack off a sound that has no fade.
    AdvanceFade(0);
    ApplyVolume();
    audioSource->Play();
    m_PlayTime = 0;
    m_PlayedCount = 0;
    m_Playing = true;
    m_Stopped = false;
}

// The source plays on during the fade; `Update` calls `ForceStop` once the volume has reached 0.
void Audio::Stop() {
    BeginFade(0, m_Volume);
    m_Stopping = true;
}

void Audio::ForceStop() {
    if (audioSource) audioSource->Stop();
    m_Playing = m_Paused = m_Stopping = m_Loop = false;
    m_Stopped = true;
}

void Audio::Pause() {
    if (audioSource) audioSource->Pause();
    m_Paused = true;
}

void Audio::Resume() {
    if (audioSource) audioSource->Resume();
    m_Paused = false;
}

void Audio::SetVolume(float volume) {
    // A rise takes the fade-in time, a fall the fade-out time, measured against the previous
    // target and not the level reached so far.
    SetVolume(volume, volume > m_TargetVolume ? fadeInSeconds : fadeOutSeconds);
}

void Audio::SetVolume(float volume, float fadeSeconds, float startVolume) {
    BeginFade(std::clamp(volume, 0.0f, 1.0f), startVolume);
    // Overrides the usual fade times until the target is reached, when `AdvanceFade` clears it.
    m_TempFadeSeconds = fadeSeconds;
}

void Audio::Set3DSound(bool useDefaultValues) {
    if (!audioSource) return;
    audioSource->positional = true;
    if (!useDefaultValues) return;
    const SoundManager& manager = SoundManager::Instance();
    audioSource->rolloffMode = manager.rolloffMode;
    audioSource->minDistance = manager.minDistance;
    audioSource->maxDistance = manager.maxDistance;
}

void Audio::Update() {
    if (!audioSource || !audioSource->clip) return;
    m_Activated = true;
    // The fade also advances during a pause, while the play time below stands still.
    AdvanceFade(Time::UnscaledDelta());
    ApplyVolume();
    if (!m_Paused) {
        m_PlayTime += Time::UnscaledDelta();
        const float length = audioSource->clip->length;
        // A 2-second clip has a count of 2 after 5 seconds. A clip without length counts as played
        // once, which avoids dividing by zero.
        m_PlayedCount = length > 0 ? static_cast<int>(m_PlayTime / length) : 1;
    }
    if (m_Volume == 0 && m_Stopping) ForceStop();
    // Read back from the source, so the flag drops when the clip ends by itself.
    m_Playing = audioSource->isPlaying();
}

void Audio::BeginFade(float target, float start) {
    m_TargetVolume = target;
    m_OnFadeStartVolume = start;
    m_FadeTime = 0;
}

void Audio::AdvanceFade(float seconds) {
    if (m_Volume != m_TargetVolume) {
        m_FadeTime += seconds;
        const float length = m_TempFadeSeconds.value_or(m_Volume > m_TargetVolume ? fadeOutSeconds : fadeInSeconds);
        // 0.2 seconds into a 0.5-second fade from 0 to 0.8 the ratio is 0.4 and the volume 0.32. A
        // length of 0 goes straight to 1 without a division. At 1 `std::lerp` returns the target
        // exactly, which the equality tests here and in `Update` rely on.
        m_Volume = std::lerp(m_OnFadeStartVolume, m_TargetVolume, m_FadeTime < length ? m_FadeTime / length : 1);
    }
    if (m_Volume == m_TargetVolume) m_TempFadeSeconds.reset();
}

void Audio::ApplyVolume() const {
    audioSource->volume = m_Volume * SoundManager::VolumeOf(m_AudioType);
}
