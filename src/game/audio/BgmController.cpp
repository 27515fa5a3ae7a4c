/*
 * Turns battle events into music changes. `OnStarted` subscribes to the events; each handler picks
 * a track and a rule for the case that it is already playing. `PlayBgm` then starts a routine that
 * loads the music bundle, fades out a different track and starts the new one. `m_BgmAudioID`
 * carries the running music from one change to the next.
 */
#include "game/audio/BgmController.h"

#include "game/app/bundles/AssetBundleLoader.h"
#include "game/battle/spawn/MonsterSpawner.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"

DEFINE_COMPONENT(BgmController)

namespace {
constexpr float k_CrossFadeSeconds = 0.5f;

bool IsOnTheMoon() {
    return Save().currentCityID() == MetaData::k_CityID_Moon;
}
}  // namespace

void BgmController::OnStarted() {
    Events().onChangeDefeat.Add(this, &BgmController::OnChangeDefeat);
    // Without a spawner the defeat event, subscribed above, is the only one that this method
    // connects.
    if (!MonsterSpawner::hasInstance()) return;
    MonsterSpawner& spawner = MonsterSpawner::Instance();
    spawner.onWaveSpawnStart.Add(this, &BgmController::OnWaveSpawnStart);
    spawner.onBossSpawnStart.Add(this, &BgmController::OnBossSpawnStart);
    spawner.onTorvanaxSpawnStart.Add(this, &BgmController::OnTorvanaxSpawnStart);
}

void BgmController::OnWaveSpawnStart() {
    PlayBgm(MetaData::k_AssetBundle_Bgm_Wave, SameClipPlayType::Skip);
}

void BgmController::OnBossSpawnStart() {
    // The dungeon is tested first, so its track wins whatever the current city is.
    if (Dungeon::isDungeon) {
        PlayBgm(MetaData::k_AssetBundle_Bgm_Dungeon, SameClipPlayType::StopAndPlay);
    } else if (IsOnTheMoon()) {
        PlayBgm(MetaData::k_AssetBundle_Bgm_Moon, SameClipPlayType::Skip);
    } else {
        PlayBgm(MetaData::k_AssetBundle_Bgm_Boss, SameClipPlayType::StopAndPlay);
    }
}

void BgmController::OnTorvanaxSpawnStart() {
    if (Dungeon::isDungeon) {
        PlayBgm(MetaData::k_AssetBundle_Bgm_Dungeon, SameClipPlayType::Skip);
    } else {
        PlayBgm(MetaData::k_AssetBundle_Bgm_Torvanax, SameClipPlayType::StopAndPlay);
    }
}

void BgmController::OnChangeDefeat(bool isDefeated) {
    // The event also reports the end of a defeat, which leaves the music alone.
    if (!isDefeated) return;
    if (IsOnTheMoon()) {
        PlayBgm(MetaData::k_AssetBundle_Bgm_Moon, SameClipPlayType::Skip);
    } else {
        PlayBgm(MetaData::k_AssetBundle_Bgm_Wave, SameClipPlayType::StopAndPlay);
    }
}

void BgmController::PlayBgm(std::string_view clipName, SameClipPlayType playType) {
    // Set before anything has loaded, so `currentBgmClipName` can name a track that is not heard
    // yet.
    m_CurrentBgmClipName = std::string(clipName);
    StartRoutine(PlayBgmCoro(m_CurrentBgmClipName, playType));
}

// Takes the name by value: the routine outlasts the call, and another `PlayBgm` may change the
// member it was copied from.
Routine BgmController::PlayBgmCoro(std::string clipName, SameClipPlayType playType) {
    co_await AssetBundleLoader::LoadAssetBundle(MetaData::k_BgmAssetBundleFileName);
    const auto clip = AssetBundleLoader::LoadAsset<SoundClip>(MetaData::k_BgmAssetBundleFileName, clipName);
    const AudioPtr current = SoundManager::GetMusicAudio(m_BgmAudioID);
    // Only a track of another name is stopped here; one of the same name is left to `playType`.
    // `Stop` fades, so the old track overlaps the new one.
    if (current && current->clip()->name != clipName) current->Stop();
    m_BgmAudioID = SoundManager::PlayMusic(clip, volume, true, false, k_CrossFadeSeconds, k_CrossFadeSeconds, playType);
    // Pairs with the load at the top and comes after the clip has been handed to `PlayMusic`.
    AssetBundleLoader::UnloadLoadedAssetbundle(MetaData::k_BgmAssetBundleFileName);
}
