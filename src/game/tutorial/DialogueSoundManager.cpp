/*
 * Speaks dialogue lines through audio sources and keeps the running plays in m_SoundsAudioDict
 * under their audio ids. LoadSoundData installs the loader that fetches voices in the current
 * language. PlaySound starts a clip on the manager's own source or a lent one, after dropping
 * whatever play that source had. OnFrame advances the plays and removes finished ones, so an id
 * may outlive its play, and looking it up then gives null.
 */
#include "game/tutorial/DialogueSoundManager.h"

#include "game/app/bundles/AssetBundleLoader.h"
#include "game/core/StringUtils.h"
#include "game/text/LanguageUtils.h"

DEFINE_COMPONENT(DialogueSoundManager)

void DialogueSoundManager::Init() {
    if (std::exchange(m_Initialized, true)) return;
    dialogueDeck.LoadKeys();
    Object().KeepAcrossScenes();
}

void DialogueSoundManager::LoadSoundData() {
    DropPlaysOn(*audioSource);
    m_SoundsAudioDict.clear();
    dialogues = {};
    const std::string language(EnumName(LanguageUtils::GetLanguage()));
    // Each line's voice is read from the language's bundle when the line is spoken.
    dialogues.loader = [this, bundle = prefix + ToLower(language), language](std::string_view key) {
        DialogueElement element;
        if (std::ranges::find(dialogueDeck.DialogueKeys, key) == dialogueDeck.DialogueKeys.end()) return element;
        // Pages are numbered from 0 and read until one is missing, so clips 0, 1 and 3 give a
        // voice of two pages.
        while (auto clip = AssetBundleLoader::LoadAsset<SoundClip>(
                   bundle, fmt::format("{}/{}/{}", key, language, element.Sources.size()))) {
            element.Sources.push_back(std::move(clip));
        }
        return element;
    };
}

int DialogueSoundManager::PlaySound(const Asset<SoundClip>& clip, float volume, bool loop,
                                    SceneObject* audioSourceTransform, bool is3DSound) {
    if (!clip) return -1;
    // A play that is fading out is as good as over, so asking for its line again starts it anew.
    if (const AudioPtr live = GetSoundAudio(clip); live && !live->stopping()) return live->audioID();

    // An object without an AudioSource falls back to the manager's own.
    const Ref<AudioSource> lent = audioSourceTransform ? audioSourceTransform->Get<AudioSource>() : nullptr;
    AudioSource& source = lent ? *lent : *audioSource;
    DropPlaysOn(source);
    source.clip = clip;
    // A lent source keeps its own loop and volume; those arguments are set only on the manager's
    // source.
    if (!lent) {
        source.loop = loop;
        source.volume = volume;
        source.positional = false;
    }
    const auto audio = std::make_shared<Audio>(Audio::AudioType::Sound, source, false, 0, k_DefaultFadeOutSeconds);
    if (is3DSound) audio->Set3DSound(!lent);
    audio->Play();
    m_SoundsAudioDict.emplace(audio->audioID(), audio);
    return audio->audioID();
}

void DialogueSoundManager::DropPlaysOn(AudioSource& source) {
    // Left alive, the old play would go on fading the source and then stop the new line.
    std::erase_if(m_SoundsAudioDict,
                  [&source](const auto& entry) { return entry.second->audioSource.Get() == &source; });
    source.Stop();
}

void DialogueSoundManager::OnFrame() {
    for (const auto& [id, audio] : m_SoundsAudioDict) audio->Update();
    // Removed after the loop, as erasing inside it would invalidate its iterator.
    std::erase_if(m_SoundsAudioDict,
                  [](const auto& entry) { return !entry.second->audioSource || entry.second->isFinished(); });
}

int DialogueSoundManager::OperatorPlaySound(std::string_view key, int idx) {
    const int audioID = DirectPlaySound(key, idx);
    if (std::ranges::count(m_RemoveOperratorMsgIds, audioID) == 0) m_RemoveOperratorMsgIds.push_back(audioID);
    return audioID;
}

void DialogueSoundManager::FinishOperatorMsg() {
    // Ids of plays that have ended find nothing and are passed over.
    for (const int audioID : std::exchange(m_RemoveOperratorMsgIds, {})) {
        if (const AudioPtr audio = GetSoundAudio(audioID)) audio->ForceStop();
    }
}

void DialogueSoundManager::StopAllSounds() {
    // Stopped plays stay in the dictionary until OnFrame finds them finished.
    for (const auto& [id, audio] : m_SoundsAudioDict) audio->Stop();
}

void DialogueSoundManager::PauseAllSounds() {
    for (const auto& [id, audio] : m_SoundsAudioDict) audio->Pause();
}

void DialogueSoundManager::ResumeAllSounds() {
    for (const auto& [id, audio] : m_SoundsAudioDict) audio->Resume();
}

AudioPtr DialogueSoundManager::GetSoundAudio(int audioID) const {
    const auto entry = m_SoundsAudioDict.find(audioID);
    return entry == m_SoundsAudioDict.end() ? nullptr : entry->second;
}

AudioPtr DialogueSoundManager::GetSoundAudio(const Asset<SoundClip>& clip) const {
    for (const auto& [id, audio] : m_SoundsAudioDict) {
        // The clip must not be null; PlaySound checks it before asking.
        if (audio->clip()->name == clip->name) return audio;
    }
    return nullptr;
}

void DialogueSoundManager::SetMuteAll(bool mute) {
    m_MuteAll = mute;
    ApplyMute();
}

void DialogueSoundManager::SetMuteSounds(bool mute) {
    m_MuteSounds = mute;
    ApplyMute();
}

void DialogueSoundManager::ApplyMute() const {
    // Lifting one switch leaves the sounds silent while the other is still set.
    for (const auto& [id, audio] : m_SoundsAudioDict) audio->SetMute(m_MuteAll || m_MuteSounds);
}
