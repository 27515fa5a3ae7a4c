/*
 * Shows a tappable target on a giant and turns a tap into damage. The state goes from None to
 * Started when the monster has appeared, to Activated once a random delay has run out, and back to
 * None through Clear. Clear is reached when the time on show ends, when the disappear animation
 * reports, or when the stage, the monster or the boss timer ends the fight. OnFrame drives the
 * delay and the display with one shared clock.
 */
#include "game/battle/monster/WeakPoint.h"

#include "engine/animation/Animator.h"
#include "engine/os/Random.h"
#include "engine/ui/Group.h"
#include "game/audio/HapticManager.h"
#include "game/audio/SoundManager.h"
#include "game/battle/flow/BossTimer.h"
#include "game/battle/monster/Monster.h"
#include "game/battle/spawn/MonsterSpawner.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/Stats.h"
#include "game/core/TimeManager.h"
#include "game/hud/UIEffectManager.h"
#include "game/stage_events/camera/CameraManager.h"
#include "game/stage_events/effects/GameCanvasManager.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(WeakPoint)

bool WeakPoint::valid() {
    const Monster& monster = Monster::Instance();
    return monster.isGiant() && monster.isAlive() && !Save().IsCurrentCityDefeated();
}

void WeakPoint::OnStarted() {
    m_CanvasGroup = Get<Group>();
    m_Animator = Get<Animator>();
    // Input stays off until Activate. The tap handler also reads this flag to tell whether the
    // target can still be hit.
    m_CanvasGroup->blocksInput = false;

    Events().onMonsterAppearComplete.Add(this, &WeakPoint::StartWeakPoint);
    Events().onChangeStage.Add(this, &WeakPoint::Clear);
    Events().onMonsterDieStart.Add(this, &WeakPoint::Clear);
    TimeManager::Instance().onChangePauseMonster.Add(this, &WeakPoint::Pause);
    MonsterSpawner::Instance().onSpawnUnload.Add(this, &WeakPoint::Clear);
    BossTimer::Instance().onTimeOver.Add(this, &WeakPoint::Clear);
}

void WeakPoint::StartWeakPoint() {
    // Ordinary waves raise the same event, and they are turned away here.
    if (!valid()) return;
    m_State = State::Started;
    m_Delay = Random::Game().Range(delayMin, delayMax);
    m_Elapsed = 0;
}

void WeakPoint::Clear() {
    m_State = State::None;
    m_Elapsed = 0;
    targetObj->SetActive(false);
}

void WeakPoint::Pause(bool isPause) {
    m_Animator->speed = isPause ? 0 : 1;
}

void WeakPoint::OnFrame() {
    // The clock stands still while monsters are paused, so a pause uses up neither the delay nor
    // the time on show.
    if (m_State == State::None || TimeManager::Instance().isPausedMonster()) return;
    m_Elapsed += Time::Delta();
    if (m_State == State::Started) {
        if (m_Elapsed > m_Delay) Activate();
        return;
    }
    FollowAnchor();
    if (m_Elapsed > duration) Clear();
}

void WeakPoint::Activate() {
    // The clock starts again from zero for the time on show: with a delay of 5 and a duration of
    // 3, an untouched target goes about 8 s after the start.
    m_Elapsed = 0;
    m_State = State::Activated;
    m_Animator->SetTrigger(MetaData::k_Hash_Active);
    m_CanvasGroup->blocksInput = true;
    targetObj->SetActive(true);
    m_TargetTransform = Monster::Instance().GetWeakPointTransform();
    // OnFrame returns right after Activate, so without this call the target would spend its first
    // frame at its old place.
    FollowAnchor();
}

void WeakPoint::FollowAnchor() {
    if (m_TargetTransform) targetObj->SetPosition(m_TargetTransform->Position());
}

void WeakPoint::OnTouchWeakPoint() {
    // A second tap during the disappear animation finds blocksInput already off and deals nothing.
    if (!targetObj->IsActive() || !m_CanvasGroup->blocksInput || TimeManager::Instance().isPausedMonster()) return;
    m_Animator->SetTrigger(MetaData::k_Hash_Disappear);
    CameraManager::Instance().ShakeByName(MetaData::k_Shake_WeakPointHitLast);
    m_CanvasGroup->blocksInput = false;

    Monster& monster = Monster::Instance();
    // The share is taken from the full health, not from what is left: 1000 full health, a rate of
    // 0.05 and a stat of 2 give 100.
    const NumberSet damage = monster.maxHealth * GameData::ConstantFloat(MetaData::k_ConstantID_WeakPointDamageRate) *
                             NumberSet(Stats::Instance().Get(Stats::Key::WeakPointDamage));
    GameCanvasManager::Instance().CreateDamageText(damage.ToString(), MetaData::k_DamageTextType_ActiveSkill);
    monster.TakeDamage(damage, true);

    UIEffectManager::Instance().FeverClickEffect(targetObj->Position());
    SoundManager::PlaySound(effectClip, SameClipPlayType::MultiPlay);
    HapticManager::Haptic(&HapticConfig::weakPoint);
    Events().onWeakPoint.Raise();
}
