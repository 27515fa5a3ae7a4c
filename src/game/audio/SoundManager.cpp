/*
 * Turns each play request into an Audio on one of three channel lists and looks after it until it
 * ends. The PlayMusic, PlaySound and PlayUISound overloads all lead to Play, which answers with a
 * matching live play or starts a new one on a lent or pooled source. OnFrame advances the plays
 * and gives finished sources back, and a scene load gives back most pooled ones early. A null
 * audioSource marks an entry as dead, and it is erased once the loop over its list is done.
 * Volumes and mutes are static, so they hold with or without an instance.
 */
#include "game/audio/SoundManager.h"

#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"

DEFINE_COMPONENT(SoundManager)

namespace {
// Also the search order of GetAudio: a clip that is live as music and as a sound is found as
// music.
constexpr std::array k_Channels{Audio::AudioType::Music, Audio::AudioType::Sound, Audio::AudioType::UISound};
constexpr float k_DefaultMusicFadeSeconds = 1;

const FrameStep k_ResetLevels(FramePhase::Reset, &SoundManager::ResetLevels);

// Goes by the name and not by the asset, so two assets of one name count as the same clip. A play
// that has lost its source or clip matches nothing.
bool HasClipNamed(const Audio& audio, std::string_view name) {
    return audio.audioSource && audio.clip() && audio.clip()->name == name;
}
}  // namespace

SoundManager::Levels SoundManager::s_Levels;

// What an overload asks of Play. Members that an overload leaves out keep these defaults, so an
// interface sound does not loop and fades out in half a second. The play type has no default and
// must be given.
struct SoundManager::Request {
    AudioType channel;
    Asset<SoundClip> clip;
    float volume = 1;
    bool loop = false;
    bool persist = false;
    float fadeInSeconds = 0;
    float fadeOutSeconds = k_DefaultFadeOutSeconds;
    SceneObject* sourceObject = nullptr;
    bool is3DSound = false;
    SameClipPlayType playType;
};

void SoundManager::Init() {
    Instance();
}

void SoundManager::OnCreated() {
    // The pool sits on this very object, because IsPooled knows a pooled source by its parent
    // being this object.
    m_ObjectPool = Object().Add<ObjectPool>();
    m_ObjectPool->AddEntry(audioSourcePrefab, k_InitObjectPoolCount, true);
    // The manager must outlive a scene change for persistent music to go on; OnSceneLoaded then
    // sorts out which plays stay.
    Object().KeepAcrossScenes();
    Scenes::OnLoaded().Add(this, &SoundManager::OnSceneLoaded);
}

// Starting plays

int SoundManager::PlayMusic(const Asset<SoundClip>& clip, SameClipPlayType playType) {
    return PlayMusic(clip, 1, playType);
}

int SoundManager::PlayMusic(const Asset<SoundClip>& clip, float volume, SameClipPlayType playType) {
    return PlayMusic(clip, volume, false, false, playType);
}

int SoundManager::PlayMusic(const Asset<SoundClip>& clip, float volume, bool loop, bool persist,
                            SameClipPlayType playType) {
    return PlayMusic(clip, volume, loop, persist, k_DefaultMusicFadeSeconds, k_DefaultMusicFadeSeconds, playType);
}

int SoundManager::PlayMusic(const Asset<SoundClip>& clip, float volume, bool loop, bool persist, float fadeInSeconds,
                            float fadeOutSeconds, SameClipPlayType playType) {
    return PlayMusic(clip, volume, loop, persist, fadeInSeconds, fadeOutSeconds, nullptr, playType);
}

int SoundManager::PlayMusic(AudioSource& audioSource, float fadeInSeconds, float fadeOutSeconds,
                            SameClipPlayType playType) {
    // Sending the source's object along makes Play borrow the AudioSource it finds there instead
    // of taking one from the pool.
    return PlayMusic(audioSource.clip, audioSource.volume, audioSource.loop, false, fadeInSeconds, fadeOutSeconds,
                     &audioSource.Object(), playType);
}

int SoundManager::PlayMusic(const Asset<SoundClip>& clip, float volume, bool loop, bool persist, float fadeInSeconds,
                            float fadeOutSeconds, SceneObject* audioSourceTransform, SameClipPlayType playType) {
    return Play({.channel = AudioType::Music,
                 .clip = clip,
                 .volume = volume,
                 .loop = loop,
                 .persist = persist,
                 .fadeInSeconds = fadeInSeconds,
                 .fadeOutSeconds = fadeOutSeconds,
                 .sourceObject = audioSourceTransform,
                 .playType = playType});
}

int SoundManager::PlaySound(const Asset<SoundClip>& clip, SameClipPlayType playType) {
    // The literal has to be a float. A plain 1 converts equally well to float and to bool, which
    // would leave the call ambiguous between the volume and the loop overload.
    return PlaySound(clip, 1.0f, playType);
}

int SoundManager::PlaySound(const Asset<SoundClip>& clip, float volume, SameClipPlayType playType) {
    return PlaySound(clip, volume, false, nullptr, false, playType);
}

int SoundManager::PlaySound(const Asset<SoundClip>& clip, bool loop, SameClipPlayType playType) {
    return PlaySound(clip, 1, loop, nullptr, false, playType);
}

int SoundManager::PlaySound(const Asset<SoundClip>& clip, SceneObject* audioSourceTransform, bool is3DSound,
                            SameClipPlayType playType) {
    return PlaySound(clip, 1, false, audioSourceTransform, is3DSound, playType);
}

int SoundManager::PlaySound(const Asset<SoundClip>& clip, float volume, bool loop, SceneObject* audioSourceTransform,
                            bool is3DSound, SameClipPlayType playType) {
    return Play({.channel = AudioType::Sound,
                 .clip = clip,
                 .volume = volume,
                 .loop = loop,
                 .sourceObject = audioSourceTransform,
                 .is3DSound = is3DSound,
                 .playType = playType});
}

int SoundManager::PlayUISound(const Asset<SoundClip>& clip, SameClipPlayType playType) {
    return PlayUISound(clip, 1, playType);
}

int SoundManager::PlayUISound(const Asset<SoundClip>& clip, float volume, SameClipPlayType playType) {
    return Play({.channel = AudioType::UISound, .clip = clip, .volume = volume, .playType = playType});
}

// Gives the id of the play that now stands for the request, which under Skip may be one that was
// started earlier.
int SoundManager::Play(const Request& request) {
    AudioSource* lent = request.sourceObject ? request.sourceObject->GetPointer<AudioSource>() : nullptr;
    // A clip in the request wins over the one on the lent source. With neither, the call ends in
    // -1 before the manager is touched.
    const Asset<SoundClip> clip = request.clip || !lent ? request.clip : lent->clip;
    if (!clip) return -1;

    SoundManager& manager = Instance();
    for (const AudioPtr& live : manager.PlaysOf(request.channel)) {
        // MultiPlay passes over every live play, so copies pile up. The other types look at this
        // channel only: a clip playing as music does not hold back the same clip as a sound.
        if (request.playType == SameClipPlayType::MultiPlay || !HasClipNamed(*live, clip->name)) continue;
        if (request.playType == SameClipPlayType::StopAndPlay) live->Stop();
        // A play that is fading out cannot stand in for the new one: the music would end in silence.
        if (!live->stopping() && !live->stopped()) return live->audioID();
    }

    // A lent source keeps its own volume, loop flag and position, and only its clip is replaced.
    // The request's volume and loop reach pooled sources alone.
    AudioSource& source = lent ? *lent : manager.TakePooledSource(request);
    source.clip = clip;
    const auto audio = std::make_shared<Audio>(request.channel, source, request.persist, request.fadeInSeconds,
                                               request.fadeOutSeconds);
    if (request.is3DSound) audio->Set3DSound(!lent);
    audio->Play();
    // Adding at the end keeps the list oldest first, which PlayingMusicName relies on.
    manager.PlaysOf(request.channel).push_back(audio);
    return audio->audioID();
}

// A pooled source may still carry the settings of an earlier play, so each one is written again.
// It is placed at the request's object, which at this point has no AudioSource of its own, or else
// at the default position.
AudioSource& SoundManager::TakePooledSource(const Request& request) {
    AudioSource& source = *m_ObjectPool->GetFirstObject()->Get<AudioSource>();
    source.volume = request.volume;
    source.loop = request.loop;
    source.positional = false;
    source.SetPosition(request.sourceObject ? request.sourceObject->Position() : Position());
    return source;
}

// Ending plays

void SoundManager::OnFrame() {
    for (Plays& plays : m_Channels) {
        for (const AudioPtr& audio : plays) {
            // Updating first lets a play that ends in this frame give its source back in the same
            // frame.
            audio->Update();
            if (audio->isFinished()) GiveBack(*audio);
        }
        // Erasing waits for the end of the loop, since it would invalidate the iterators inside
        // it.
        std::erase_if(plays, [](const AudioPtr& audio) { return !audio->audioSource; });
    }
}

void SoundManager::OnSceneLoaded() {
    for (const AudioType channel : k_Channels) {
        for (const AudioPtr& audio : PlaysOf(channel)) {
            // Music that has not had a frame yet was started by the new scene.
            const bool stays = channel == AudioType::Music && (audio->persist || !audio->activated());
            // A play on a lent source is left alone on every channel; OnFrame lets go of it once
            // it has finished.
            if (!stays && IsPooled(*audio)) GiveBack(*audio);
        }
        std::erase_if(PlaysOf(channel), [](const AudioPtr& audio) { return !audio->audioSource; });
    }
}

bool SoundManager::IsPooled(const Audio& audio) const {
    return audio.audioSource && audio.audioSource->Object().Parent() == &Object();
}

// Only a pooled object is switched off, while a lent one stays as its owner has it. The source is
// cleared last, because IsPooled still needs it.
void SoundManager::GiveBack(Audio& audio) {
    if (IsPooled(audio)) audio.audioSource->SetActive(false);
    audio.audioSource = nullptr;
}

// Whole channels

void SoundManager::StopAll(float fadeOutSeconds) {
    // The given time reaches the music only; both kinds of sounds fade by their own.
    StopAllMusic(fadeOutSeconds);
    StopAllSounds();
    StopAllUISounds();
}

void SoundManager::StopAllMusic(float fadeOutSeconds) {
    for (const AudioPtr& audio : LivePlays(AudioType::Music)) {
        // At 0 or below, each track keeps the fade it was started with, such as the 1 second that
        // the shorter PlayMusic overloads give.
        if (fadeOutSeconds > 0) audio->fadeOutSeconds = fadeOutSeconds;
        audio->Stop();
    }
}

std::string SoundManager::PlayingMusicName() {
    const std::span<const AudioPtr> plays = LivePlays(AudioType::Music);
    // Searches from the newest play back. While one track fades out under its successor, the
    // fading one is skipped and the successor is named.
    const auto heard = std::ranges::find_if(
        plays.rbegin(), plays.rend(), [](const AudioPtr& audio) { return audio->playing() && !audio->stopping(); });
    return heard == plays.rend() ? std::string() : (*heard)->clip()->name;
}

void SoundManager::PauseAll() {
    for (const AudioType channel : k_Channels) ForEach(channel, &Audio::Pause);
}

void SoundManager::ResumeAll() {
    for (const AudioType channel : k_Channels) ForEach(channel, &Audio::Resume);
}

void SoundManager::ForEach(AudioType type, void (Audio::*operation)()) {
    for (const AudioPtr& audio : LivePlays(type)) std::invoke(operation, *audio);
}

const SoundManager::Level& SoundManager::LevelOf(AudioType type) {
    if (type == AudioType::Music) return s_Levels.music;
    return type == AudioType::Sound ? s_Levels.sounds : s_Levels.uiSounds;
}

// The level may be the global one, so the plays of all channels are refreshed. Each gets the
// combined state: with everything muted, unmuting the music alone leaves it silent. The level is
// written first because IsMuted reads it.
void SoundManager::SetMute(Level& level, bool mute) {
    level.mute = mute;
    for (const AudioType channel : k_Channels) {
        for (const AudioPtr& audio : LivePlays(channel)) audio->SetMute(IsMuted(channel));
    }
}

// Lookups

std::span<const AudioPtr> SoundManager::LivePlays(AudioType type) {
    if (!hasInstance()) return {};
    return Instance().PlaysOf(type);
}

AudioPtr SoundManager::Find(AudioType type, int audioID) {
    const auto plays = LivePlays(type);
    const auto found = std::ranges::find(plays, audioID, &Audio::audioID);
    return found == plays.end() ? nullptr : *found;
}

// Compares the clip assets, whereas Play compares names. With several copies live, the oldest is
// returned.
AudioPtr SoundManager::Find(AudioType type, const Asset<SoundClip>& clip) {
    const auto plays = LivePlays(type);
    const auto found = std::ranges::find(plays, clip, &Audio::clip);
    return found == plays.end() ? nullptr : *found;
}

AudioPtr SoundManager::GetAudio(int audioID) {
    for (const AudioType channel : k_Channels) {
        if (AudioPtr audio = Find(channel, audioID)) return audio;
    }
    return nullptr;
}

AudioPtr SoundManager::GetAudio(const Asset<SoundClip>& clip) {
    for (const AudioType channel : k_Channels) {
        if (AudioPtr audio = Find(channel, clip)) return audio;
    }
    return nullptr;
}

int SoundManager::GetSameAudioCount(std::string_view clipName) {
    int count = 0;
    for (const AudioType channel : k_Channels) {
        for (const AudioPtr& audio : LivePlays(channel)) {
            // Asking for the instance is fine here, as the loop has no plays to visit without one.
            // A play that is fading out still counts until its source is given back.
            if (HasClipNamed(*audio, clipName) && Instance().IsPooled(*audio)) ++count;
        }
    }
    return count;
}

// Collects the counts for all names in one pass. A clip without a pooled play has no entry at all,
// rather than a 0.
SoundManager::AudioCounts SoundManager::GetSameAudioCounts() {
    AudioCounts counts;
    for (const AudioType channel : k_Channels) {
        for (const AudioPtr& audio : LivePlays(channel)) {
            if (Instance().IsPooled(*audio)) ++counts[audio->clip()->name];
        }
    }
    return counts;
}
