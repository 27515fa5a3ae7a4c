#pragma once

#include "game/audio/SoundConfig.h"

/// Like SoundEvent, but each sound has variants and a cap, and may loop until it is stopped.
class SoundEventAdvanced : public Component {
public:
    struct SoundInfo : SoundVariants {
        bool loop = false;
        RECORD(SoundInfo, FIELDS(clips, volume, sameClipType, sameClipMultiMax, loop))
    };

    SoundInfo enableStartSound;
    std::vector<SoundInfo> indexSoundList;

    void PlaySoundIndex(int index);
    /// Fades out the latest play of that entry.
    void StopSoundIndex(int index);

    COMPONENT(SoundEventAdvanced, Component, FIELDS(enableStartSound, indexSoundList),
              ACTIONS(PlaySoundIndex, StopSoundIndex))

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    bool HasEntry(int index) const { return index >= 0 && index < std::ssize(m_AudioIDArray); }

    std::vector<int> m_AudioIDArray;
};
