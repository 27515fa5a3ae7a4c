#pragma once

#include "game/audio/SoundManager.h"

/// Lets an object make sounds without code: one when it is shown, and others at clip events or UI events.
class SoundEvent : public Component {
public:
    Asset<SoundClip> enableStartClip;
    float enableStartClipVolume = 1;
    SameClipPlayType enableStartClipType = SameClipPlayType::MultiPlay;

    std::vector<Asset<SoundClip>> indexClipArray;
    float indexClipVolume = 1;
    SameClipPlayType indexClipType = SameClipPlayType::MultiPlay;

    std::vector<Asset<SoundClip>> randomPlayClipArray;
    float randomPlayClipVolume = 1;
    SameClipPlayType randomPlayClipType = SameClipPlayType::MultiPlay;

    void PlaySoundIndex(int index);
    void PlaySoundRandom();

    COMPONENT(SoundEvent, Component,
              FIELDS(enableStartClip, enableStartClipVolume, enableStartClipType, indexClipArray, indexClipVolume,
                     indexClipType, randomPlayClipArray, randomPlayClipVolume, randomPlayClipType),
              ACTIONS(PlaySoundIndex, PlaySoundRandom))

protected:
    void OnEnabled() override;
};
