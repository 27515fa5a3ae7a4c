#pragma once

#include <atomic>

#include "engine/audio/SoundDecoder.h"

/// One clip as it sounds. The main thread sets the controls while the sound device's thread mixes it.
class Voice {
public:
    Voice(Asset<SoundClip> clip, float initialGain, bool loops);

    std::atomic<float> gain;
    std::atomic<bool> loop;
    std::atomic<bool> paused = false;
    std::atomic<bool> stopped = false;

    /// Adds the next block to the mix; false when that was the last.
    bool MixInto(SoundBlock& mix);

private:
    size_t Fill(SoundBlock& block);

    std::unique_ptr<SoundDecoder> m_Decoder;
    float m_HeardGain;
};
