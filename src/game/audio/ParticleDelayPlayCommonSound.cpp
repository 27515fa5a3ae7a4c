/*
 * Waits until the earliest particle burst is due, then plays the sound of its key.
 */
#include "game/audio/ParticleDelayPlayCommonSound.h"

#include "engine/particles/Particles.h"
#include "game/audio/CommonSoundManager.h"

DEFINE_COMPONENT(ParticleDelayPlayCommonSound)

namespace {
float StartDelayOf(const Particles* particles) {
    if (!particles || particles->bursts.empty()) return 0;
    // The bursts need not be sorted: times of 0.5, 0.2 and 0.9 give 0.2.
    return std::ranges::min(particles->bursts, {}, &Particles::Burst::time).time;
}
}  // namespace

Routine ParticleDelayPlayCommonSound::PlayOnFirstBurstCoro() {
    co_await Seconds(StartDelayOf(Get<Particles>()));
    CommonSoundManager::PlaySound(commonSoundKey);
}
