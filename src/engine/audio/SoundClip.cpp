/*
 * Builds a clip from a pack entry, whose details hold the length in seconds.
 */
#include "engine/audio/SoundClip.h"

#include "engine/core/Parse.h"

Asset<SoundClip> SoundClip::Load(const AssetEntry& entry) {
    return std::make_shared<SoundClip>(entry.name, Parse<float>(entry.details), entry.Read());
}
