#pragma once

#include "engine/assets/AssetPack.h"

/// A sound effect, a spoken line or a music track. It stays encoded: the mixer reads it as it plays.
struct SoundClip {
    static constexpr std::string_view k_Kind = "sound";
    /// Its bytes are all it is, read again from the pack in a moment.
    static constexpr bool k_DroppedWhenUnused = true;
    static Asset<SoundClip> Load(const AssetEntry& entry);

    std::string name;
    /// In seconds.
    float length = 0;
    /// A WAV or an Ogg Vorbis file, as the content build writes them.
    std::string encoded;
};
