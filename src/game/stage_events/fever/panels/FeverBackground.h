#pragma once

#include "engine/animation/Animator.h"

class FeverBonus;

/// The backdrop of the fever bonus. Its entrance starts the chain of panels.
class FeverBackground : public Component {
public:
    /// Also shows it. Each callback runs once.
    void Init(Ref<FeverBonus> feverBonus, Callback appearFinishCallback, Callback disappearFinishCallback);
    void PlayAppearAni(bool isTorvanax);
    void PlayDisappearAni(bool isTorvanax);
    void Deactivate() { SetActive(false); }

    void AnimEvent_AppearFinish();
    void AnimEvent_DisappearFinish();
    void AnimEvent_Shake();

    COMPONENT(FeverBackground, Component, NEEDS(Animator),
              ACTIONS(Deactivate, AnimEvent_AppearFinish, AnimEvent_DisappearFinish, AnimEvent_Shake))

private:
    static constexpr std::string_view k_Hash_Appear_Torvanax = "Appear_Torvanax";
    static constexpr std::string_view k_Hash_Disappear_Torvanax = "Disappear_Torvanax";

    Callback m_AppearFinishCallback, m_DisappearFinishCallback;
    Ref<FeverBonus> m_FeverBonus;
};
