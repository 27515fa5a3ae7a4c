/*
 * Init keeps the sum and the callback until an animation event sends that same sum flying from the
 * coin image to the counter.
 */
#include "game/hud/effects/CoinEarnEffect.h"

#include "engine/ui/Text.h"
#include "game/hud/UIEffectManager.h"

DEFINE_COMPONENT(CoinEarnEffect)

void CoinEarnEffect::Init(NumberSet coin, Callback coinAbsorbedCallback) {
    m_Coin = coin;
    m_CoinAbsorbedCallback = std::move(coinAbsorbedCallback);
    coinText->SetText(coin.ToString());
}

void CoinEarnEffect::AnimEvent_CoinAbsorb() {
    UIEffectManager::Instance().StartCoinAbsorb(coinImageTransform->Position(), m_Coin, m_CoinAbsorbedCallback);
}
