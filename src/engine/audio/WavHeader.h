/*
 * Mirrors the first 44 bytes of a WAV file, so that the struct can be copied to and from a file as
 * it stands. The defaults hold the fixed parts and Of works out the rest, which makes its result
 * both the header to write and the pattern to compare a read one with.
 */
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/audio/SoundBlock.h"

/// The start of the one kind of WAV file that is read and written here: 16 bits a sample at the mixer's rate.
struct WavHeader {
    using Tag = std::array<char, 4>;
    static constexpr float k_FullScale = 32767;

    static WavHeader Of(std::uint16_t channels, std::uint32_t dataSize) {
        const auto frameSize = static_cast<std::uint16_t>(channels * sizeof(std::int16_t));
        // The format does not count the first tag and this size itself: 44 - 8 = 36.
        return {.fileSize = dataSize + 36,
                .channels = channels,
                .bytesPerSecond = std::uint32_t{k_SoundFramesPerSecond} * frameSize,
                .frameSize = frameSize,
                .dataSize = dataSize};
    }

    bool operator==(const WavHeader&) const = default;

    Tag fileTag{'R', 'I', 'F', 'F'};
    std::uint32_t fileSize = 0;
    Tag waveTag{'W', 'A', 'V', 'E'}, formatTag{'f', 'm', 't', ' '};
    std::uint32_t formatSize = 16;
    std::uint16_t encoding = 1, channels = 0;
    std::uint32_t framesPerSecond = k_SoundFramesPerSecond, bytesPerSecond = 0;
    std::uint16_t frameSize = 0, bitsPerSample = 16;
    Tag dataTag{'d', 'a', 't', 'a'};
    std::uint32_t dataSize = 0;
};

// Copying it byte for byte needs a struct without padding and a machine that is little-endian, as
// WAV numbers are.
static_assert(sizeof(WavHeader) == 44 && std::endian::native == std::endian::little);
