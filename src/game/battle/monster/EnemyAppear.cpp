/*
 * Starts the entrance through the animator, whose two events then stop and restart the monster's
 * time.
 */
#include "game/battle/monster/EnemyAppear.h"

#include "engine/animation/Animator.h"
#include "game/core/MetaData.h"
#include "game/core/TimeManager.h"

DEFINE_COMPONENT(EnemyAppear)

void EnemyAppear::Activate(Callback callback) {
    Get<Animator>()->SetTrigger(MetaData::k_Hash_Active);
    m_Callback = std::move(callback);
}

void EnemyAppear::AnimEvent_TimeStop() {
    TimeManager::Instance().PauseMonster();
}

void EnemyAppear::AnimEvent_TimeResume() {
    TimeManager::Instance().ResumeMonster();
    // Comes after the resume, so the callback starts when the monster's time is already released.
    m_Callback();
}
