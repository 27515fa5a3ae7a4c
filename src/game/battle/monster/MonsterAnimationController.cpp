/*
 * Sends one trigger to a group of animators as a staggered wave and merges their finish reports
 * into a single call to the monster. With a spawner, its unload and start events empty the state
 * and its complete event refills the list; without one, the list is filled at creation. The named
 * actions all go through SetAllTrigger, which keeps one running sequence. The appear and die
 * counters are compared with the size of that same list, so its size must hold from the first
 * report to the last.
 */
#include "game/battle/monster/MonsterAnimationController.h"

#include "engine/animation/Animator.h"
#include "game/battle/monster/Monster.h"
#include "game/battle/spawn/MonsterSpawner.h"
#include "game/core/EventManager.h"
#include "game/core/ListUtils.h"
#include "game/core/MetaData.h"
#include "game/core/TimeManager.h"
#include "game/state/SaveData.h"

DEFINE_COMPONENT(MonsterAnimationController)

void MonsterAnimationController::OnCreated() {
    if (MonsterSpawner::hasInstance()) {
        MonsterSpawner& spawner = MonsterSpawner::Instance();
        spawner.onSpawnUnload.Add(this, &MonsterAnimationController::Clear);
        spawner.onSpawnStart.Add(this, &MonsterAnimationController::Clear);
        spawner.onSpawnComplete.Add(this, &MonsterAnimationController::Init);
    } else {
        SetAnimator();
    }
    Events().onMonsterZeroHP.Add(this, &MonsterAnimationController::Die);
}

// Lowers m_Dying by hand, because a die sequence that is stopped midway never reaches the callback
// that would do it.
void MonsterAnimationController::Clear() {
    m_Sequence.Stop();
    m_Animators.clear();
    m_Dying = false;
    m_AppearCompleteCount = 0;
    m_DieCompleteCount = 0;
}

void MonsterAnimationController::SetAnimator() {
    m_Animators = Object().GetAllInChildren<Animator>();
    Shuffle(m_Animators);
    for (const auto& animator : m_Animators) animator->unscaled = true;
}

void MonsterAnimationController::Init() {
    m_Sequence.Stop();
    SetAnimator();
    // All at once, before any body has entered its entrance: a defeated city's enemy neither appears nor attacks.
    if (Save().IsCurrentCityDefeated()) {
        for (const auto& animator : m_Animators) animator->SetTrigger(MetaData::k_Hash_Idle);
    }
    // The pause may have begun before these animators were collected, so they are frozen here.
    if (TimeManager::Instance().isPausedMonster()) Freeze();
}

void MonsterAnimationController::ActiveChild() {
    Object().Child(0).SetActive(true);
    SetAnimator();
}

void MonsterAnimationController::SetAllTrigger(std::string_view trigger, Callback onComplete, float period) {
    if (m_Dying && trigger != MetaData::k_Hash_Die) return;
    m_Sequence.Stop();
    // The trigger is copied into a string because the routine outlives this call, and with it
    // perhaps the text behind the view.
    m_Sequence = StartRoutine(SetAllTriggerCoro(std::string(trigger), std::move(onComplete), period));
}

Routine MonsterAnimationController::SetAllTriggerCoro(std::string trigger, Callback onComplete, float period) {
    // Walks a copy of the list, since SetAnimator may refill m_Animators while the routine is
    // waiting between two bodies.
    for (const std::vector<Ref<Animator>> animators = m_Animators; const auto& animator : animators) {
        if (animator) animator->SetTrigger(trigger);
        // The wait also follows the last body: three bodies at 0.1 s get their triggers at about
        // 0, 0.1 and 0.2 s, and onComplete runs at about 0.3 s.
        co_await Seconds(period);
    }
    onComplete();
}

void MonsterAnimationController::Appear() {
    SetAllTrigger(MetaData::k_Hash_Appear);
}

void MonsterAnimationController::Attack() {
    SetAllTrigger(MetaData::k_Hash_Attack);
}

void MonsterAnimationController::Attack2() {
    SetAllTrigger(MetaData::k_Hash_Attack2);
}

void MonsterAnimationController::Hit() {
    SetAllTrigger(MetaData::k_Hash_Hit, {}, hitOffsetPerMonster);
}

void MonsterAnimationController::Die() {
    m_Dying = true;
    // The flag covers the sending of the triggers, not the length of the animations.
    SetAllTrigger(MetaData::k_Hash_Die, {this, [this] { m_Dying = false; }});
}

void MonsterAnimationController::ResetAllTriggers() {
    for (const auto& animator : m_Animators) {
        if (animator) animator->ResetAllTriggers();
    }
}

void MonsterAnimationController::SetSpeed(float speed) {
    for (const auto& animator : m_Animators) {
        if (animator) animator->speed = speed;
    }
}

void MonsterAnimationController::OnMonsterAppearComplete() {
    // The test is for equality, so reports beyond the last body do not raise the call again. Only
    // Clear sets the count back to zero.
    if (++m_AppearCompleteCount == std::ssize(m_Animators)) Monster::Instance().OnAppearComplete();
}

void MonsterAnimationController::OnMonsterDieComplete() {
    if (++m_DieCompleteCount == std::ssize(m_Animators)) Monster::Instance().OnDieComplete();
}
