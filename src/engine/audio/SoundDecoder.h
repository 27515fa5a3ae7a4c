#pragma once

#include <span>

#include "engine/audio/SoundBlock.h"
#include "engine/audio/SoundClip.h"

/// Decodes a clip bit by bit, so that even a long track starts at once and takes no memory beyond its file.
class SoundDecoder {
public:
    /// Throws when the clip is damaged, or not at the mixer's rate.
    static std::unique_ptr<SoundDecoder> Open(Asset<SoundClip> clip);
    virtual ~SoundDecoder() = default;

    /// Fills some of the frames and tells how many; none at the clip's end.
    virtual size_t Read(std::span<SoundFrame> frames) = 0;
    virtual void Rewind() = 0;
};
