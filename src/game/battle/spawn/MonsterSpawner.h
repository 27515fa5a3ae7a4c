#pragma once

#include <string>

#include "engine/scene/PrefabSingleton.h"

class MonsterLoader;
class TorvanaxLoader;
class WaveLoader;

/// Decides which enemy the stage gets and brings it on. It guarantees that only one spawn is under way: a newer one
/// cancels the older, except that no stage spawn gets in the way of a challenge to the title monster.
class MonsterSpawner : public PrefabSingleton<MonsterSpawner> {
public:
    Ref<MonsterLoader> bossLoader;
    Ref<WaveLoader> waveLoader;
    Ref<TorvanaxLoader> torvanaxLoader;

    Event<> onSpawnUnload;
    /// The kind, id and HP are set, and the model has begun to load. The tutorial's wave does not raise it.
    Event<> onSpawnStart;
    Event<> onBossSpawnStart;
    /// The model is in place.
    Event<> onSpawnComplete;
    Event<> onWaveSpawnStart;
    Event<> onTorvanaxSpawnStart;

    static int stagePerBoss();

    /// The enemy of the current stage, or of the dungeon.
    void Spawn();
    void SpawnTorvanax();
    void SpawnTutorial();

    // These start a spawn too, and last until its model is loading or its warning is playing.

    Routine SpawnCoro();
    Routine SpawnTorvanaxCoro();
    Routine SpawnMonsterCoro_Dungeon();

    void SetUnload(Callback unload) { m_Unload = std::move(unload); }
    /// Takes the current enemy off the stage.
    void Unload();
    void CancelAllLoad();

    COMPONENT(MonsterSpawner, Component,
              FIELDS(bossLoader, waveLoader, torvanaxLoader, onSpawnUnload, onSpawnStart, onBossSpawnStart,
                     onSpawnComplete, onWaveSpawnStart, onTorvanaxSpawnStart),
              ACTIONS(Spawn, SpawnTorvanax, SpawnTutorial))

protected:
    void OnCreated() override;

private:
    void Begin(Routine spawn);
    void SpawnStage();
    Wait UntilLoading() const;
    Routine ChooseStageEnemyCoro();
    void SpawnBossAfterWarning();
    void InvokeSpawnBossCoro();
    Routine SpawnWaveCoro();
    Routine SpawnBossCoro();
    Routine ChallengeCoro();
    Routine SpawnDungeonMonsterCoro();
    Routine SpawnTutorialCoro();
    static Routine AnnounceTorvanaxCoro();
    Routine PrepareCoro(const char* kind);

    Callback m_Unload;
    RoutineHandle m_Spawning;
    bool m_IsChallenging = false;
    bool m_IsWarningOfBoss = false;
};
