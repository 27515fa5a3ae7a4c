/*
 * Shows the amounts on the reward lines and starts their flight to the HUD. Init must precede
 * StartAbsorb, which sends the amount that Init stored.
 */
#include "game/stage_events/fever/panels/FeverRewardLines.h"

#include "engine/ui/Text.h"
#include "game/hud/UIEffectManager.h"
#include "game/stage_events/fever/FeverBonus.h"

DEFINE_COMPONENT(FeverCoinReward)
DEFINE_COMPONENT(FeverRodadReward)
DEFINE_COMPONENT(FeverRankReward)

void FeverCoinReward::Init(NumberSet coin) {
    m_Coin = coin;
    coinBonusText->SetText(coin.ToString());
}

void FeverCoinReward::StartAbsorb(Callback callback) {
    // The callback is handed on to the effect and not called here.
    UIEffectManager::Instance().StartCoinAbsorb(coinAbsorbEffectTransform->Position(), m_Coin, std::move(callback));
}

void FeverRodadReward::Init(int64_t rodad) {
    m_Rodad = rodad;
    valueText->SetText(std::to_string(rodad));
}

void FeverRodadReward::StartAbsorb(Callback callback) {
    UIEffectManager::Instance().StartRodadAbsorb(absorbEffectTransform->Position(), m_Rodad, std::move(callback));
}

void FeverRankReward::AnimEvent_Shake() {
    // Does nothing until Init has supplied the FeverBonus.
    if (m_FeverBonus) m_FeverBonus->Shake();
}
