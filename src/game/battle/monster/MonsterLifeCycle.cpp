/*
 * Carries a monster's entrance and death into the rest of the game: invulnerability, attack clock,
 * camera, building pause, saved progress and logs. Control runs from appear start to appear
 * complete, then from die start to die complete, with OnUnload as the way out for a monster that
 * is taken away. Outside a dungeon both kinds of monster end in StageProgress, giants when the
 * death starts and waves when it is complete. A dungeon only moves its own monster index.
 */
#include "game/ads/OfferwallManager.h"
#include "game/battle/display/GroundManager.h"
#include "game/battle/monster/Monster.h"
#include "game/battle/monster/MonsterAttack.h"
#include "game/battle/spawn/MonsterLoader.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/TimeManager.h"
#include "game/stage_events/camera/CameraManager.h"
#include "game/stage_events/effects/EffectManager.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/state/StatisticsManager.h"
#include "game/tables/StageRules.h"
#include "game/telemetry/AnalyticsLogManager.h"
#include "game/telemetry/records/BattleLogs.h"
#include "game/tutorial/TutorialManager.h"

namespace {
constexpr float k_FocusDamping = 10;

void LogFightStart(const std::string& kind) {
    AnalyticsLogManager::SendLog<UserDungeonStartLog>([&kind](UserDungeonStartLog& log) {
        log.dungeonstarttype = "stage";
        log.dungeontype = kind;
        log.ApplyItemEquipArray();
    });
}

// The order matters: the cleared stage is reported before IncreaseStage moves the counter, and the
// next HP is worked out from the new stage and the HP saved so far.
void ClearStage() {
    SaveData& save = Save();
    OfferwallManager::ClearStage(save.currentCityID(), save.stage());
    save.IncreaseStage();
    save.SetMonsterHP(CalculateHP(save.currentCity()->data(), save.stage(), save.monsterHP()));
}

// Does not go through ClearStage, so this win adds neither a stage nor an HP step.
void CountTorvanaxWin() {
    SaveData& save = Save();
    save.SetTorvanaxIndex(save.torvanaxIndex() + 1);
    save.SetNextTorvanaxID(MonsterLoader::SelectTorvanaxID(save.currentCityID()));
}

void CountBossWin() {
    SaveData& save = Save();
    ClearStage();
    save.SetBossIndex(save.bossIndex() + 1);
    save.SetNextBossID(MonsterLoader::SelectBossID(save.currentCityID()));
}

void CountWaveWin() {
    // While the title monster waits for its challenge, the same wave comes again and again.
    if (Save().isTorvanaxReady()) return;
    ClearStage();
    Save().SetWaveIndex(Save().waveIndex() + 1);
}
}  // namespace

void Monster::OnAppearStart() {
    damageable->SetInvulnerable(true);
    Events().onMonsterAppearStart.Raise();
    if (!isGiant()) return;

    CameraManager::Instance().SetFocus(spawnFocusPosition, spawnFocusZoomRate, k_FocusDamping, {});
    TimeManager::Instance().PauseBuildingUnit();
    // Records that a building pause and a camera focus are owed back, which EndEntrance settles.
    m_IsMakingEntrance = true;
    if (isTorvanax()) OfferwallManager::RequestPlacement(OfferwallPlacement::TorvanaxBoss_Enter);
}

void Monster::OnAppearComplete() {
    damageable->SetInvulnerable(false);
    m_Attack->StartAttack();
    Events().onMonsterAppearComplete.Raise();
    if (!isGiant()) return;

    EndEntrance();
    if (!Dungeon::isDungeon) LogFightStart(monsterType);
}

// Reads and lowers the flag in one step, so each entrance is undone at most once. After
// OnAppearComplete has called it, the later call from OnUnload returns early and leaves alone any
// pause or focus set since then.
void Monster::EndEntrance() {
    // In a defeated city the pause and the camera belong to the revenge.
    if (!std::exchange(m_IsMakingEntrance, false) || Save().IsCurrentCityDefeated()) return;
    TimeManager::Instance().ResumeBuildingUnit();
    CameraManager::Instance().ClearFocus();
}

// A monster unloaded in the middle of its entrance gets no OnAppearComplete, so the buildings
// would stay paused without the call to EndEntrance.
void Monster::OnUnload() {
    m_Attack->StopAttack();
    EndEntrance();
}

void Monster::OnDieStart() {
    damageable->SetInvulnerable(true);
    m_Attack->StopAttack();
    Events().onMonsterDieStart.Raise();
    // A giant's win is counted and saved before its death animation has played. OnDieComplete
    // skips giants with the opposite test, so no kill is counted twice.
    if (isGiant() && !Dungeon::isDungeon) StageProgress();
    if (isTutorial()) TutorialManager::Instance().Trigger(MetaData::k_TutorialTriggerType_MonsterDie, 0);
}

void Monster::OnDieComplete() {
    Events().onMonsterDieComplete.Raise();
    if (Dungeon::isDungeon) {
        // After the last dungeon monster the index stays put and no stage change is raised.
        if (!Dungeon::isDungeonLastMonster()) StageProgress_Dungeon();
        return;
    }
    StatisticsManager::Instance().IncreaseMonsterDie();
    if (!isGiant()) StageProgress();
}

void Monster::StageProgress() {
    if (isGiant()) {
        // The next stage waits for the fever bonus.
        isTorvanax() ? CountTorvanaxWin() : CountBossWin();
        OfferwallManager::RequestPlacementBossClear(isTorvanax());
    } else {
        // The stage may be unchanged after this call, yet the event is raised all the same, as the
        // next wave has to come either way.
        CountWaveWin();
        Events().onChangeStage.Raise();
    }
    // The stage is read after the win has been counted, so a cleared stage 7 is recorded as 8 if
    // the counter moves by one.
    StatisticsManager::Instance().SetStatistics(MetaData::k_Statistics_StagePrefix + Save().currentCityID(),
                                                Save().stage());
    Save().SaveAll();
}

void Monster::StageProgress_Dungeon() {
    Dungeon::IncreaseMonsterIdx();
    Events().onChangeStage.Raise();
}

void Monster::OnAfterFinishFeverBonus() {
    if (isTorvanax()) {
        GroundManager::Instance().ChangeGround(GroundState::Normal);
        EffectManager::Instance().ShowGroundWarningEffect(false);
    }
    Events().onChangeStage.Raise();
}
