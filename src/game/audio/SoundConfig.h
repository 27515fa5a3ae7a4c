#pragma once

#include "game/audio/SoundManager.h"

/// The variants of one sound, and how they are played.
struct SoundVariants {
    std::vector<Asset<SoundClip>> clips;
    float volume = 1;
    SameClipPlayType sameClipType = SameClipPlayType::MultiPlay;
    /// At most this many live copies of one clip.
    int sameClipMultiMax = 3;

    /// Plays one at random; -1 when there is none, or the chosen one is at its cap.
    int PlayRandom() const;
};

/// Gives every sound key its clips, so that code and tables name sounds and never hold them.
class SoundConfig : public Component {
public:
    struct SoundInfo : SoundVariants {
        std::string key;
        RECORD(SoundInfo, FIELDS(key, clips, volume, sameClipType, sameClipMultiMax))
    };

    std::vector<SoundInfo> soundList;

    /// Indexes the list; of two entries with one key, the first wins.
    void Init();
    /// An empty or unknown key plays nothing.
    void PlaySound(std::string_view key);

    COMPONENT(SoundConfig, Component, FIELDS(soundList))

private:
    std::map<std::string, size_t, std::less<>> m_IndexOfKey;
};
