#pragma once

#include <array>
#include <map>

#include "engine/markup/Template.h"
#include "engine/scene/PrefabSingleton.h"
#include "game/audio/Audio.h"

class ObjectPool;

/// Plays all music and effects on three channels (music, sounds of the world, sounds of the interface), each with its
/// own volume and mute. A play gives an audio id, or -1 when there is no clip. Fades run on unscaled time.
class SoundManager : public PrefabSingleton<SoundManager> {
public:
    /// What happens when a clip of the same name is already playing on the channel.
    enum class SameClipPlayType { MultiPlay, StopAndPlay, Skip };
    using AudioCounts = std::map<std::string, int, std::less<>>;

    static constexpr PrefabAttribute k_Prefab{"Singletons/SoundManager"};
    static constexpr int k_InitObjectPoolCount = 10;
    static constexpr float k_DefaultFadeOutSeconds = 0.5f;

    Asset<Template> audioSourcePrefab;
    Rolloff rolloffMode = Rolloff::Linear;
    float minDistance = 30;
    float maxDistance = 90;

    static void Init();

    // An `audioSourceTransform` that carries an AudioSource lends it, with its own volume and loop flag.

    static int PlayMusic(const Asset<SoundClip>& clip, SameClipPlayType playType);
    static int PlayMusic(const Asset<SoundClip>& clip, float volume, SameClipPlayType playType);
    static int PlayMusic(const Asset<SoundClip>& clip, float volume, bool loop, bool persist,
                         SameClipPlayType playType);
    static int PlayMusic(const Asset<SoundClip>& clip, float volume, bool loop, bool persist, float fadeInSeconds,
                         float fadeOutSeconds, SameClipPlayType playType);
    static int PlayMusic(const Asset<SoundClip>& clip, float volume, bool loop, bool persist, float fadeInSeconds,
                         float fadeOutSeconds, SceneObject* audioSourceTransform, SameClipPlayType playType);
    static int PlayMusic(AudioSource& audioSource, float fadeInSeconds, float fadeOutSeconds,
                         SameClipPlayType playType);

    static int PlaySound(const Asset<SoundClip>& clip, SameClipPlayType playType = SameClipPlayType::MultiPlay);
    static int PlaySound(const Asset<SoundClip>& clip, float volume, SameClipPlayType playType);
    static int PlaySound(const Asset<SoundClip>& clip, bool loop, SameClipPlayType playType);
    static int PlaySound(const Asset<SoundClip>& clip, SceneObject* audioSourceTransform, bool is3DSound,
                         SameClipPlayType playType);
    static int PlaySound(const Asset<SoundClip>& clip, float volume, bool loop, SceneObject* audioSourceTransform,
                         bool is3DSound, SameClipPlayType playType);

    static int PlayUISound(const Asset<SoundClip>& clip, SameClipPlayType playType = SameClipPlayType::MultiPlay);
    static int PlayUISound(const Asset<SoundClip>& clip, float volume, SameClipPlayType playType);

    // Everything fades out. A `fadeOutSeconds` above 0 replaces the music's own.

    static void StopAll(float fadeOutSeconds = -1);
    static void StopAllMusic(float fadeOutSeconds = -1);
    static void StopAllSounds() { ForEach(AudioType::Sound, &Audio::Stop); }
    static void StopAllUISounds() { ForEach(AudioType::UISound, &Audio::Stop); }

    static void PauseAll();
    static void PauseAllMusic() { ForEach(AudioType::Music, &Audio::Pause); }
    static void PauseAllSounds() { ForEach(AudioType::Sound, &Audio::Pause); }
    static void PauseAllUISounds() { ForEach(AudioType::UISound, &Audio::Pause); }
    static void ResumeAll();
    static void ResumeAllMusic() { ForEach(AudioType::Music, &Audio::Resume); }
    static void ResumeAllSounds() { ForEach(AudioType::Sound, &Audio::Resume); }
    static void ResumeAllUISounds() { ForEach(AudioType::UISound, &Audio::Resume); }

    static bool muteAll() { return s_Levels.all.mute; }
    static bool muteMusic() { return s_Levels.music.mute; }
    static bool muteSounds() { return s_Levels.sounds.mute; }
    static bool muteUISounds() { return s_Levels.uiSounds.mute; }
    static void SetMuteAll(bool mute) { SetMute(s_Levels.all, mute); }
    static void SetMuteMusic(bool mute) { SetMute(s_Levels.music, mute); }
    static void SetMuteSounds(bool mute) { SetMute(s_Levels.sounds, mute); }
    static void SetMuteUISounds(bool mute) { SetMute(s_Levels.uiSounds, mute); }

    static float globalVolume() { return s_Levels.all.volume; }
    static float globalMusicVolume() { return s_Levels.music.volume; }
    static float globalSoundsVolume() { return s_Levels.sounds.volume; }
    static float globalUISoundsVolume() { return s_Levels.uiSounds.volume; }
    static void SetGlobalVolume(float volume) { s_Levels.all.volume = volume; }
    static void SetGlobalMusicVolume(float volume) { s_Levels.music.volume = volume; }
    static void SetGlobalSoundsVolume(float volume) { s_Levels.sounds.volume = volume; }
    static void SetGlobalUISoundsVolume(float volume) { s_Levels.uiSounds.volume = volume; }

    /// The channel's setting together with the global one.
    static bool IsMuted(Audio::AudioType type) { return s_Levels.all.mute || LevelOf(type).mute; }
    static float VolumeOf(Audio::AudioType type) { return s_Levels.all.volume * LevelOf(type).volume; }
    /// Unmutes everything and turns it all the way up, as at the start of a run.
    static void ResetLevels() { s_Levels = {}; }

    // Lookups give null when there is no such live play.

    static AudioPtr GetAudio(int audioID);
    static AudioPtr GetMusicAudio(int audioID) { return Find(AudioType::Music, audioID); }
    static AudioPtr GetSoundAudio(int audioID) { return Find(AudioType::Sound, audioID); }
    static AudioPtr GetUISoundAudio(int audioID) { return Find(AudioType::UISound, audioID); }
    static AudioPtr GetAudio(const Asset<SoundClip>& clip);
    static AudioPtr GetMusicAudio(const Asset<SoundClip>& clip) { return Find(AudioType::Music, clip); }
    static AudioPtr GetSoundAudio(const Asset<SoundClip>& clip) { return Find(AudioType::Sound, clip); }
    static AudioPtr GetUISoundAudio(const Asset<SoundClip>& clip) { return Find(AudioType::UISound, clip); }

    /// Counts the plays on pooled sources only.
    static int GetSameAudioCount(std::string_view clipName);
    static AudioCounts GetSameAudioCounts();
    /// The track that is heard now, the latest one started; empty while no music plays.
    static std::string PlayingMusicName();

    COMPONENT(SoundManager, Component, FIELDS(audioSourcePrefab, rolloffMode, minDistance, maxDistance))

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    using AudioType = Audio::AudioType;
    /// A channel's live plays, oldest first.
    using Plays = std::vector<AudioPtr>;

    struct Level {
        float volume = 1;
        bool mute = false;
    };
    struct Levels {
        Level all, music, sounds, uiSounds;
    };
    struct Request;

    static const Level& LevelOf(AudioType type);
    static void SetMute(Level& level, bool mute);
    static std::span<const AudioPtr> LivePlays(AudioType type);
    static void ForEach(AudioType type, void (Audio::*operation)());
    static AudioPtr Find(AudioType type, int audioID);
    static AudioPtr Find(AudioType type, const Asset<SoundClip>& clip);
    static int Play(const Request& request);

    Plays& PlaysOf(AudioType type) { return m_Channels[static_cast<size_t>(type)]; }
    AudioSource& TakePooledSource(const Request& request);
    bool IsPooled(const Audio& audio) const;
    void GiveBack(Audio& audio);
    void OnSceneLoaded();

    static Levels s_Levels;
    std::array<Plays, 3> m_Channels;
    Ref<ObjectPool> m_ObjectPool;
};

using SameClipPlayType = SoundManager::SameClipPlayType;
