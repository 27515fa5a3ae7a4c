/*
 * Runs a clock kept in statics, which the instances share, and presses the main-unit button
 * through InGameManager at a fixed rate. Start resets the total time, updates advance it until the
 * buff marks itself expired, and finish clears the flags and raises the closing event.
 */
#include "game/battle/buffs/BuffAutoClick.h"

#include "game/battle/InGameManager.h"
#include "game/core/EventManager.h"
#include "game/core/TimeManager.h"

BuffAutoClick::~BuffAutoClick() {
    // An instance that never started or has already finished must leave the shared flag alone, as
    // another may have set it.
    if (m_IsRunning) enabled = false;
}

TimeSpan BuffAutoClick::remain() {
    return TimeSpan::FromSeconds(std::max(0.0f, m_Duration - m_ElapsedTotal));
}

void BuffAutoClick::OnStartBuff() {
    m_IsRunning = enabled = true;
    paid = m_IsPaid;
    m_Duration = InGameManager::debugAutoClick ? std::min(m_OwnDuration, k_DebugDuration) : m_OwnDuration;
    m_ElapsedTotal = 0;
    Events().onStartAutoClickBuff.Raise();
}

void BuffAutoClick::OnFinishBuff() {
    // First, so that whoever redraws at the event sees it off.
    m_IsRunning = enabled = false;
    Events().onFinishAutoClickBuff.Raise();
}

void BuffAutoClick::OnUpdate() {
    if (m_ElapsedTotal > m_Duration) {
        expired = true;
        return;
    }
    m_ElapsedTotal += Time::Delta();
    m_ElapsedAutoClick += Time::Delta();
    if (m_ElapsedAutoClick <= rate()) return;
    // The surplus is dropped, so a frame taps once at most: the step is 0.125 s, yet a frame of
    // 0.5 s gives one tap, not four. Resetting before the pause check keeps skipped taps from
    // piling up.
    m_ElapsedAutoClick = 0;
    if (TimeManager::Instance().isPausedBuildingUnit() || !InGameManager::hasInstance()) return;
    if (InGameManager::Instance().started()) InGameManager::Instance().ButtonEvent_CreateMainUnit();
}
