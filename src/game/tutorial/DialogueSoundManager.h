#pragma once

#include "engine/scene/PrefabSingleton.h"
#include "game/audio/Audio.h"
#include "game/tutorial/DialogueSoundDic.h"

/// Speaks dialogue in the player's language, one clip at a time: a new line takes the source over from the last.
/// A play gives an audio id, or -1 when there is no clip.
class DialogueSoundManager : public PrefabSingleton<DialogueSoundManager> {
public:
    static constexpr PrefabAttribute k_Prefab{"Singletons/DialogueSoundManager"};
    static constexpr float k_DefaultFadeOutSeconds = 0.5f;

    std::string prefix = "dialog_";
    Ref<AudioSource> audioSource;
    DialogueSoundDeck dialogueDeck;
    DialogueSoundDic dialogues;
    /// The text that is about to be spoken.
    std::string nextDialTextId;

    void Init();
    /// Speaks from the current language's bundle, which must be loaded, reading each line's clips as it comes.
    void LoadSoundData();

    /// A page of `nextDialTextId`.
    int DirectPlaySound(int idx) { return DirectPlaySound(nextDialTextId, idx); }
    int DirectPlaySound(std::string_view key, int idx) { return PlaySound(FindDirectSoundclip(key, idx)); }
    /// The key's clips in turn.
    int PlaySound(std::string_view key) { return PlaySound(FindSoundclip(key)); }
    int NextPlaySound() { return PlaySound(nextDialTextId); }
    /// An `audioSourceTransform` that carries an AudioSource lends it.
    int PlaySound(const Asset<SoundClip>& clip, float volume = 1, bool loop = false,
                  SceneObject* audioSourceTransform = nullptr, bool is3DSound = false);

    /// Plays a line that `FinishOperatorMsg` cuts without a fade.
    int OperatorPlaySound(std::string_view key, int idx);
    void FinishOperatorMsg();
    void ResetOperatorMsgId() { m_RemoveOperratorMsgIds.clear(); }

    /// Fades out.
    void StopAllSounds();
    void PauseAllSounds();
    void ResumeAllSounds();

    // Lookups give null when there is no such live play, or no such clip.

    AudioPtr GetSoundAudio(int audioID) const;
    AudioPtr GetSoundAudio(const Asset<SoundClip>& clip) const;
    Asset<SoundClip> FindSoundclip(std::string_view key) { return dialogues.GetDialogSound(key); }
    Asset<SoundClip> FindDirectSoundclip(std::string_view key, int idx) { return dialogues.GetDialogSound(key, idx); }

    bool isSpeaking() const { return audioSource->isPlaying(); }

    bool muteAll() const { return m_MuteAll; }
    bool muteSounds() const { return m_MuteSounds; }
    void SetMuteAll(bool mute);
    void SetMuteSounds(bool mute);

    COMPONENT(DialogueSoundManager, Component, FIELDS(prefix, audioSource))

protected:
    void OnCreated() override { Init(); }
    void OnFrame() override;

private:
    void ApplyMute() const;
    void DropPlaysOn(AudioSource& source);

    std::map<int, AudioPtr> m_SoundsAudioDict;
    std::vector<int> m_RemoveOperratorMsgIds;
    bool m_MuteAll = false;
    bool m_MuteSounds = false;
    bool m_Initialized = false;
};
