/*
 * Plays sound variants on enable or by index, and keeps the id of each entry's latest play so that
 * a stop can find it again. OnCreated sizes that id list, and HasEntry checks against it, so
 * entries added to indexSoundList later are ignored.
 */
#include "game/audio/SoundEventAdvanced.h"

DEFINE_COMPONENT(SoundEventAdvanced)

void SoundEventAdvanced::OnCreated() {
    m_AudioIDArray.assign(indexSoundList.size(), -1);
}

void SoundEventAdvanced::OnEnabled() {
    enableStartSound.PlayRandom();
}

void SoundEventAdvanced::PlaySoundIndex(int index) {
    if (!HasEntry(index)) return;
    const SoundInfo& sound = indexSoundList.at(static_cast<size_t>(index));
    const AudioPtr audio = SoundManager::GetSoundAudio(sound.PlayRandom());
    // A refused play leaves before the id is stored, so the entry still points at its earlier
    // play.
    if (!audio) return;
    m_AudioIDArray[static_cast<size_t>(index)] = audio->audioID();
    audio->SetLoop(sound.loop);
}

void SoundEventAdvanced::StopSoundIndex(int index) {
    if (!HasEntry(index)) return;
    if (const AudioPtr audio = SoundManager::GetSoundAudio(m_AudioIDArray[static_cast<size_t>(index)])) audio->Stop();
}
