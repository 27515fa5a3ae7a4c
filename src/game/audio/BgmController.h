#pragma once

#include "game/audio/SoundManager.h"

/// Changes the battle's music with the stage: waves, bosses, the title monster and defeat.
class BgmController : public Component {
public:
    float volume = 1;

    /// Cross-fades to a track of the music bundle, once that has loaded.
    void PlayBgm(std::string_view clipName, SameClipPlayType playType);
    /// The last track that was asked for.
    const std::string& currentBgmClipName() const { return m_CurrentBgmClipName; }

    void OnWaveSpawnStart();
    void OnBossSpawnStart();
    void OnTorvanaxSpawnStart();
    void OnChangeDefeat(bool isDefeated);

    COMPONENT(BgmController, Component, FIELDS(volume),
              ACTIONS(OnWaveSpawnStart, OnBossSpawnStart, OnTorvanaxSpawnStart))

protected:
    void OnStarted() override;

private:
    Routine PlayBgmCoro(std::string clipName, SameClipPlayType playType);

    int m_BgmAudioID = -1;
    std::string m_CurrentBgmClipName;
};
