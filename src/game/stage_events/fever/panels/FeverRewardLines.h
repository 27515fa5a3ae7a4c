#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "game/core/NumberSet.h"

class FeverBonus;
class Text;

/// The coin line of the rewards panel.
class FeverCoinReward : public Component {
public:
    /// Where the coins fly from.
    Ref<SceneObject> coinAbsorbEffectTransform;
    Ref<Text> coinBonusText;

    void Init(NumberSet coin);
    /// Flies the coins to the HUD, whose counter rises as they land.
    void StartAbsorb(Callback callback);

    COMPONENT(FeverCoinReward, Component, FIELDS(coinAbsorbEffectTransform, coinBonusText))

private:
    NumberSet m_Coin;
};

/// The premium-currency line of the rewards panel.
class FeverRodadReward : public Component {
public:
    Ref<SceneObject> absorbEffectTransform;
    Ref<Text> valueText;

    void Init(int64_t rodad);
    void StartAbsorb(Callback callback);

    COMPONENT(FeverRodadReward, Component, FIELDS(absorbEffectTransform, valueText))

private:
    int64_t m_Rodad = 0;
};

/// The rank line of the rewards panel; its stamp shakes the whole sequence.
class FeverRankReward : public Component {
public:
    void Init(Ref<FeverBonus> feverBonus) { m_FeverBonus = feverBonus; }
    void AnimEvent_Shake();

    COMPONENT(FeverRankReward, Component, ACTIONS(AnimEvent_Shake))

private:
    Ref<FeverBonus> m_FeverBonus;
};
