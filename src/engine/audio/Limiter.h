#pragma once

#include "engine/audio/SoundBlock.h"

/// Turns the mix down just before it would clip, and slowly back up. It sees a peak coming by lagging one block.
class Limiter {
public:
    static constexpr float k_Ceiling = 0.95f;

    /// Takes a block and gives back the one before it.
    SoundBlock Process(const SoundBlock& next);

private:
    SoundBlock m_Waiting{};
    float m_Gain = 1;
};
