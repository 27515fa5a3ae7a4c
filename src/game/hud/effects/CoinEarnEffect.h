#pragma once

#include "engine/scene/Component.h"
#include "game/core/NumberSet.h"

class Text;

/// A sum that pops up beside a coin, which then flies to the counter.
class CoinEarnEffect : public Component {
public:
    Ref<Text> coinText;
    Ref<SceneObject> coinImageTransform;

    void Init(NumberSet coin, Callback coinAbsorbedCallback);
    void AnimEvent_CoinAbsorb();
    void AnimEvent_Deactivate() { SetActive(false); }

    COMPONENT(CoinEarnEffect, Component, FIELDS(coinText, coinImageTransform),
              ACTIONS(AnimEvent_CoinAbsorb, AnimEvent_Deactivate))

private:
    NumberSet m_Coin;
    Callback m_CoinAbsorbedCallback;
};
