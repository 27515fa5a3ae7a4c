/*
 * Drives the change from one enemy to the next. An accepted request goes through Begin, which
 * stops the running spawn routine and keeps the new one in m_Spawning. PrepareCoro then cancels
 * loads and clears the stage, a loader starts, and its Unload is stored in m_Unload for the next
 * change. Health is set and, outside the tutorial, the start events are raised without waiting for
 * the model; the loader raises onSpawnComplete later. Two flags keep stage changes and late
 * warning callbacks from disturbing a newer spawn.
 */
#include "game/battle/spawn/MonsterSpawner.h"

#include "game/battle/buffs/Mana.h"
#include "game/battle/display/GroundManager.h"
#include "game/battle/monster/Monster.h"
#include "game/battle/spawn/MonsterLoader.h"
#include "game/battle/spawn/WaveLoader.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/hud/MainCanvasManager.h"
#include "game/stage_events/camera/CameraManager.h"
#include "game/stage_events/effects/EffectManager.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/widgets/AnimEventOnCompleteCallback.h"

DEFINE_COMPONENT(MonsterSpawner)

namespace {
constexpr float k_ChallengeSeconds = 2;

void ShowGround(GroundState state) {
    GroundManager::Instance().ChangeGround(state);
    EffectManager::Instance().ShowGroundWarningEffect(state != GroundState::Normal);
}

void ExpectEnemy(const char* kind) {
    Monster::Instance().monsterType = kind;
    Monster::Instance().damageable->SetInvulnerable(true);
}
}  // namespace

int MonsterSpawner::stagePerBoss() {
    return GameData::ConstantInt(MetaData::k_ConstantID_Sequence_StagePerBoss);
}

void MonsterSpawner::OnCreated() {
    Events().onChangeStage.Add(this, &MonsterSpawner::Spawn);
}

void MonsterSpawner::Begin(Routine spawn) {
    // The flags belong to the routine being stopped. A challenge cut off before its own reset
    // would otherwise leave m_IsChallenging set, and SpawnStage would refuse stage spawns from
    // then on. They are cleared before StartRoutine so that nothing the new routine sets is wiped.
    m_Spawning.Stop();
    m_IsChallenging = false;
    m_IsWarningOfBoss = false;
    m_Spawning = StartRoutine(std::move(spawn));
}

void MonsterSpawner::Spawn() {
    Dungeon::isDungeon ? Begin(SpawnDungeonMonsterCoro()) : SpawnStage();
}

void MonsterSpawner::SpawnStage() {
    // A request that comes during a challenge is dropped, not queued.
    if (!m_IsChallenging) Begin(ChooseStageEnemyCoro());
}

void MonsterSpawner::SpawnTorvanax() {
    Begin(ChallengeCoro());
}

void MonsterSpawner::SpawnTutorial() {
    Begin(SpawnTutorialCoro());
}

// Not the handle itself: whoever awaits a routine that is cancelled ends with it.
Wait MonsterSpawner::UntilLoading() const {
    // The handle is copied into the condition, so a later Begin that reassigns m_Spawning does not
    // prolong this wait.
    return Until([spawn = m_Spawning] { return !spawn.IsRunning(); });
}

Routine MonsterSpawner::SpawnCoro() {
    // During a challenge this starts nothing, and the wait below then follows the challenge's
    // routine instead.
    SpawnStage();
    co_await UntilLoading();
}

Routine MonsterSpawner::SpawnTorvanaxCoro() {
    SpawnTorvanax();
    co_await UntilLoading();
}

Routine MonsterSpawner::SpawnMonsterCoro_Dungeon() {
    Begin(SpawnDungeonMonsterCoro());
    co_await UntilLoading();
}

Routine MonsterSpawner::ChooseStageEnemyCoro() {
    co_await NextFrame();
    // With 10 stages per boss, stage 7 leaves 7 and can be a wave, while stage 20 leaves 0 and
    // gets a boss. A city without useWave gets a boss at every stage. The constant is a divisor,
    // so it must not be zero.
    if (Save().stage() % stagePerBoss() != 0 && Save().currentCity()->data().useWave) {
        co_await SpawnWaveCoro();
    } else if (Save().IsCurrentCityDefeated()) {
        co_await SpawnBossCoro();
    } else {
        // The routine ends here with the warning still playing; the boss arrives through the
        // warning's complete action, as a separate spawn.
        SpawnBossAfterWarning();
    }
}

void MonsterSpawner::SpawnBossAfterWarning() {
    ExpectEnemy(Monster::Kind::Boss);
    m_IsWarningOfBoss = true;
    const auto& warning = MainCanvasManager::Instance().preBossWarning;
    warning->SetCompleteAction({this, &MonsterSpawner::InvokeSpawnBossCoro});
    warning->SetActive(true);
    warning->Activate();
}

void MonsterSpawner::InvokeSpawnBossCoro() {
    // Begin clears the flag, so a warning that completes after another spawn has taken over is
    // ignored, and so is a second completion of the same warning.
    if (m_IsWarningOfBoss) Begin(SpawnBossCoro());
}

Routine MonsterSpawner::PrepareCoro(const char* kind) {
    // Loads are cancelled first, or a loader still at work could add a body after the stage was
    // cleared. The new kind is set before Unload, so listeners to onSpawnUnload already see it.
    CancelAllLoad();
    ExpectEnemy(kind);
    Unload();
    // The old bodies must be gone before their bundle is loaded again.
    co_await EndOfFrame();
    co_await EndOfFrame();
}

Routine MonsterSpawner::SpawnWaveCoro() {
    co_await PrepareCoro(Monster::Kind::Wave);
    waveLoader->Load();
    // Stored only after PrepareCoro, which has used up the previous enemy's callback.
    SetUnload({waveLoader, &WaveLoader::Unload});
    Monster::Instance().SetHealth();
    GroundManager::Instance().SetNormalBackground();
    ShowGround(Save().isTorvanaxReady() ? GroundState::Warning : GroundState::Normal);
    onSpawnStart.Raise();
    onWaveSpawnStart.Raise();
}

Routine MonsterSpawner::SpawnBossCoro() {
    co_await PrepareCoro(Monster::Kind::Boss);
    bossLoader->Load();
    SetUnload({bossLoader, &MonsterLoader::Unload});
    // Load names the monster before it returns, so the ID and the kind are both set by now, though
    // the model may still be loading.
    Monster::Instance().SetHealth();
    GroundManager::Instance().SetBossBackground();
    onSpawnStart.Raise();
    onBossSpawnStart.Raise();
}

Routine MonsterSpawner::AnnounceTorvanaxCoro() {
    EffectManager::Instance().TorvanaxChallangeEffect();
    co_await Seconds(k_ChallengeSeconds);
    CameraManager::Instance().ShakeByName(MetaData::k_Shake_TorvanaxChallenge);
    MainCanvasManager::Instance().torvanaxWarning->SetActive(true);
}

Routine MonsterSpawner::ChallengeCoro() {
    m_IsChallenging = true;
    // The announcement is skipped in a defeated city, and also when the save says that the title
    // monster is ready and has spawned before.
    const bool hasMetItBefore = Save().isTorvanaxReady() && Save().isTorvanaxSpawn();
    if (!Save().IsCurrentCityDefeated() && !hasMetItBefore) co_await AnnounceTorvanaxCoro();

    co_await PrepareCoro(Monster::Kind::Torvanax);
    // Held through the announcement and the clearing of the stage, so a stage change cannot
    // replace the challenge there. From here on, stage spawns are accepted again.
    m_IsChallenging = false;
    torvanaxLoader->Load();
    SetUnload({torvanaxLoader, &MonsterLoader::Unload});
    Monster::Instance().SetHealth();
    GroundManager::Instance().SetBossBackground();
    ShowGround(GroundState::Torvanax);
    onSpawnStart.Raise();
    onTorvanaxSpawnStart.Raise();
}

Routine MonsterSpawner::SpawnDungeonMonsterCoro() {
    Dungeon::GetCurrentMonsterIdx() == 0 ? Mana::Instance().FillToMax() : Mana::Instance().FillDungeonRewardMana();
    // The kind is recognised by its name appearing anywhere in the monster ID. It decides the
    // announcement, ground and event, but bossLoader loads the body either way.
    const bool isTorvanax = MonsterLoader::GetDungeonMonsterID().find(Monster::Kind::Torvanax) != std::string::npos;
    if (isTorvanax) co_await AnnounceTorvanaxCoro();

    co_await PrepareCoro(isTorvanax ? Monster::Kind::Torvanax : Monster::Kind::Boss);
    bossLoader->Load_Dungeon();
    SetUnload({bossLoader, &MonsterLoader::Unload});
    Monster::Instance().SetHealth_Dungeon();
    GroundManager::Instance().SetBossBackground();
    onSpawnStart.Raise();
    ShowGround(isTorvanax ? GroundState::Torvanax : GroundState::Normal);
    (isTorvanax ? onTorvanaxSpawnStart : onBossSpawnStart).Raise();
}

Routine MonsterSpawner::SpawnTutorialCoro() {
    co_await PrepareCoro(Monster::Kind::Tutorial);
    waveLoader->LoadTutorial();
    SetUnload({waveLoader, &WaveLoader::Unload});
    Monster::Instance().SetHealth();
    TutorialManager::Instance().InvokeTutorialComplete();
}

void MonsterSpawner::Unload() {
    // The callback is taken out before it runs, so calling Unload again does not unload the same
    // enemy twice.
    std::exchange(m_Unload, nullptr)();
    Monster::Instance().OnUnload();
    onSpawnUnload.Raise();
}

void MonsterSpawner::CancelAllLoad() {
    waveLoader->CancelLoad();
    bossLoader->CancelLoad();
    torvanaxLoader->CancelLoad();
}
