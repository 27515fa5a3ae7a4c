/*
 * Passes each trigger on to SoundManager with the volume and play type of its own group. The
 * returned audio id is dropped, so a play started here cannot be stopped from here.
 */
#include "game/audio/SoundEvent.h"

#include "engine/os/Random.h"

DEFINE_COMPONENT(SoundEvent)

void SoundEvent::OnEnabled() {
    SoundManager::PlaySound(enableStartClip, enableStartClipVolume, enableStartClipType);
}

void SoundEvent::PlaySoundIndex(int index) {
    // The test on the signed value comes before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= std::ssize(indexClipArray)) return;
    SoundManager::PlaySound(indexClipArray[static_cast<size_t>(index)], indexClipVolume, indexClipType);
}

void SoundEvent::PlaySoundRandom() {
    if (randomPlayClipArray.empty()) return;
    SoundManager::PlaySound(Random::Decoration().Pick(randomPlayClipArray), randomPlayClipVolume, randomPlayClipType);
}
