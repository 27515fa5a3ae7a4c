/*
 * Runs the short fever that follows the death of a giant monster. EnterFeverTime branches on
 * whether a dungeon is being played; each branch stops the clock and grants rewards where they are
 * due, then schedules its own exit with CallAfter. The exit undoes the attack effect and hands
 * over to FeverBonus. In between, FeverPoint calls OnClickFeverButton for each paid swipe of a
 * city fever.
 */
#include "game/stage_events/fever/FeverTime.h"

#include "engine/animation/Animator.h"
#include "engine/os/Random.h"
#include "game/battle/flow/BossTimer.h"
#include "game/battle/monster/Monster.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/hud/MainCanvasManager.h"
#include "game/hud/UIEffectManager.h"
#include "game/stage_events/camera/CameraManager.h"
#include "game/stage_events/effects/EffectManager.h"
#include "game/stage_events/effects/GameCanvasManager.h"
#include "game/stage_events/fever/FeverBonus.h"
#include "game/stage_events/fever/FeverPoint.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"

DEFINE_COMPONENT(FeverTime)

namespace {
constexpr float k_CriticalChance = 0.2f;
}

void FeverTime::OnCreated() {
    Events().onMonsterDieStart.Add(this, &FeverTime::EnterFeverTime);
}

// The stage has not advanced yet, so the rewards are those of the stage just won.
void FeverTime::EnterFeverTime() {
    if (!Monster::Instance().isGiant()) return;
    EffectManager::Instance().SetFeverAttackEffect(true);
    feverBonus->SetClearCount();
    feverBonus->SetMoonStageRank();
    if (Dungeon::isDungeon) {
        EnterDungeonFever();
    } else {
        EnterCityFever();
    }
}

void FeverTime::EnterCityFever() {
    // Must come before GiveReward, which uses the clear time for the rank and the log.
    BossTimer::Instance().Clear();
    MainCanvasManager::Instance().SetHQLinksInteractable(false);
    feverBonus->GiveReward();
    GameCanvasManager::Instance().feverPoint->StartFeverPoint();
    CameraManager::Instance().SetFocus(feverCameraFocusPosition, feverCameraZoomRate, feverCameraZoomDamping);
    onEnterFever.Raise();
    // The links, the attack effect, the swipes and the camera focus set above all last until this
    // call undoes them.
    CallAfter(feverTimeSec, {this, &FeverTime::ExitFeverTime});
}

void FeverTime::ExitFeverTime() {
    MainCanvasManager::Instance().SetHQLinksInteractable(true);
    EffectManager::Instance().SetFeverAttackEffect(false);
    GameCanvasManager::Instance().feverPoint->StopFeverPoint();
    CameraManager::Instance().ClearFocus();
    feverBonus->StartFeverBonus();
}

void FeverTime::EnterDungeonFever() {
    // Asked now: by the end of the fever the next enemy may be the current one.
    const bool isLastMonster = Dungeon::isDungeonLastMonster();
    if (isLastMonster) {
        BossTimer::Instance().Clear();
        MainCanvasManager::Instance().SetDungeonExitButtonInteractable(false, false);
        // Only the last monster pays the level's rewards; earlier ones merely get the mana show.
        feverBonus->GiveReward_Dungeon();
    } else {
        m_IsDungeonFeverTime = true;
        // With the default values the show takes 5.5 + 2 = 7.5 seconds, so it outlasts the
        // 5-second fever and runs on after m_IsDungeonFeverTime is false again.
        StartRoutine(ManaEffectCoro(dungeonManaDuration, dungeonManaCount));
    }
    CallAfter(feverTimeSec_Dungeon, [this, isLastMonster] { ExitFeverTime_Dungeon(isLastMonster); });
}

void FeverTime::ExitFeverTime_Dungeon(bool wasLastMonster) {
    EffectManager::Instance().SetFeverAttackEffect(false);
    m_IsDungeonFeverTime = false;
    // Uses the answer captured at the start, so the bonus sequence follows exactly those fevers
    // that granted the level's rewards.
    if (wasLastMonster) feverBonus->StartFeverBonus();
}

// Only a show: the mana itself comes with the next enemy.
Routine FeverTime::ManaEffectCoro(float duration, int count) {
    const Ref<Animator> indicator = MainCanvasManager::Instance().dungeonManaAnimator;
    indicator->SetActive(true);
    indicator->SetTrigger(MetaData::k_Hash_Active);
    for (int burst = 0; burst < count; ++burst) {
        // The position is asked for at each burst, because the current monster can change while
        // the routine waits.
        UIEffectManager::Instance().StartManaAbsorb(Monster::Instance().GetHitPosition());
        // Spreads the bursts evenly: 5.5 seconds over 20 bursts is one every 0.275 seconds. A
        // count of zero never reaches this division.
        co_await Seconds(duration / static_cast<float>(count));
    }
    co_await Seconds(dungeonManaEffectFinishDelay);
    indicator->SetTrigger(MetaData::k_Hash_Deactive);
}

void FeverTime::OnClickFeverButton() {
    const bool isCritical = Random::Decoration().Value() < k_CriticalChance;
    // With a city DPS of 100 and a rate of 1, the number shown is 100, or 200 for a critical hit.
    const NumberSet value = Save().currentCityTotalDps() * (feverClickRewardRate * (isCritical ? 2.0f : 1.0f));
    GameCanvasManager::Instance().CreateDamageText(value.ToString(), isCritical ? "Critical" : "Normal");

    const Vec2 hitPosition = Monster::Instance().GetHitPosition();
    // A position of exactly zero is taken to mean that there is nowhere to put the effect; the
    // shake and the event still follow.
    if (hitPosition != Vec2(0)) UIEffectManager::Instance().FeverClickEffect(hitPosition);
    CameraManager::Instance().ShakeByName(MetaData::k_Shake_Fever);
    onFeverHit.Raise();
}
