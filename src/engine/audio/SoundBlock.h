#pragma once

#include <array>

/// One instant of stereo sound.
struct SoundFrame {
    float left = 0, right = 0;
};

constexpr int k_SoundFramesPerSecond = 44100;

/// The unit in which sound is mixed: about 6 ms, over which a change of volume is spread so that it does not click.
using SoundBlock = std::array<SoundFrame, 256>;
