/*
 * Listens for swipes between StartFeverPoint and StopFeverPoint, and turns each accepted one into
 * a hit on FeverTime, coins and a haptic pulse.
 */
#include "game/stage_events/fever/FeverPoint.h"

#include "engine/input/Input.h"
#include "game/audio/HapticManager.h"
#include "game/battle/monster/Monster.h"
#include "game/hud/UIEffectManager.h"
#include "game/stage_events/fever/FeverTime.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(FeverPoint)

void FeverPoint::StartFeverPoint() {
    m_IsFever = true;
    crosshair->SetActive(true);
    Input::On().onSwipe.Add(this, &FeverPoint::Swipe);
}

void FeverPoint::StopFeverPoint() {
    crosshair->SetActive(false);
    Input::On().onSwipe.Remove(this, &FeverPoint::Swipe);
    m_IsFever = false;
}

void FeverPoint::OnDisabled() {
    // Being disabled in mid-fever must also remove the swipe handler; the flag skips this when the
    // fever was already stopped.
    if (m_IsFever) StopFeverPoint();
}

void FeverPoint::Swipe(const Gesture& gesture) {
    if (Time::Now() - m_LastSwipeTime < swipeDelay) return;
    // Compares squares: with a threshold of 100, a movement of (6, 8) just passes. A rejected
    // swipe leaves m_LastSwipeTime alone, so it does not restart the delay.
    if (glm::dot(gesture.delta, gesture.delta) < swipeThreshold) return;
    m_LastSwipeTime = Time::Now();

    FeverTime::Instance().OnClickFeverButton();
    const NumberSet coin = Monster::Instance().maxHealth * GameData::Constant(MetaData::k_ConstantID_CoinEarnRateSwipe);
    // The counter rises when the flying coins reach it.
    Save().IncreaseCoin(coin, true, "swipe");
    UIEffectManager::Instance().StartCoinAbsorbSwipe(gesture.position, coin);
    HapticManager::Haptic(&HapticConfig::feverPoint);
}
