#pragma once

#include "engine/animation/Animator.h"

class FeverBonus;

/// The panel of rank, coins and experience. Its animation tells the sequence when to send each on its way.
class FeverRewards : public Component {
public:
    /// Starts the animation, at whose end the callback runs once.
    void Init(Ref<FeverBonus> feverBonus, Callback callback);
    void Deactivate() { SetActive(false); }

    void AnimEvent_CoinAbsorb();
    void AnimEvent_PlutoniumAbsorb();
    void AnimEvent_IncreaseExpAni();
    void AnimEvent_Callback();

    COMPONENT(FeverRewards, Component, NEEDS(Animator),
              ACTIONS(Deactivate, AnimEvent_CoinAbsorb, AnimEvent_PlutoniumAbsorb, AnimEvent_IncreaseExpAni,
                      AnimEvent_Callback))

private:
    Callback m_Callback;
    Ref<FeverBonus> m_FeverBonus;
};
