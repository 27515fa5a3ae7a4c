/*
 * Finds a sound by key through an index built on first use, then plays one of its clips at random.
 */
#include "game/audio/SoundConfig.h"

#include "engine/os/Random.h"

DEFINE_COMPONENT(SoundConfig)

int SoundVariants::PlayRandom() const {
    if (clips.empty()) return -1;
    const Asset<SoundClip>& clip = Random::Decoration().Pick(clips);
    // With a limit of 3, a fourth copy of the clip is refused with -1.
    if (!clip || SoundManager::GetSameAudioCount(clip->name) >= sameClipMultiMax) return -1;
    return SoundManager::PlaySound(clip, volume, sameClipType);
}

void SoundConfig::Init() {
    m_IndexOfKey.clear();
    // Of two entries with the same key, `try_emplace` keeps the first.
    for (size_t index = 0; index < soundList.size(); ++index) m_IndexOfKey.try_emplace(soundList[index].key, index);
}

void SoundConfig::PlaySound(std::string_view key) {
    if (key.empty()) return;
    if (m_IndexOfKey.empty()) Init();
    if (const auto found = m_IndexOfKey.find(key); found != m_IndexOfKey.end()) soundList[found->second].PlayRandom();
}
