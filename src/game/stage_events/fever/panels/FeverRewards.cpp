/*
 * Starts the rewards animation that suits the monster and forwards its events to FeverBonus, so
 * the animation sets the timing of coins, rodad and experience.
 */
#include "game/stage_events/fever/panels/FeverRewards.h"

#include "game/battle/monster/Monster.h"
#include "game/stage_events/fever/FeverBonus.h"

DEFINE_COMPONENT(FeverRewards)

void FeverRewards::Init(Ref<FeverBonus> feverBonus, Callback callback) {
    m_FeverBonus = feverBonus;
    m_Callback = std::move(callback);
    Get<Animator>()->SetTrigger(Monster::Instance().isTorvanax() ? "FeverReward_Torvanax" : "FeverReward");
}

void FeverRewards::AnimEvent_CoinAbsorb() {
    if (m_FeverBonus) m_FeverBonus->StartCoinAbsorb();
}

void FeverRewards::AnimEvent_PlutoniumAbsorb() {
    if (m_FeverBonus) m_FeverBonus->StartRodadAbsorb();
}

void FeverRewards::AnimEvent_IncreaseExpAni() {
    if (m_FeverBonus) m_FeverBonus->StartIncreaseExpAni();
}

void FeverRewards::AnimEvent_Callback() {
    // Emptied before the call, so the callback can start the panel again with a new one.
    std::exchange(m_Callback, nullptr)();
}
