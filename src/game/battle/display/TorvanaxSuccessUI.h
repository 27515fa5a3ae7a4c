#pragma once

#include "engine/animation/Animator.h"

class Text;

/// The banner of a victory over the title monster. The battle waits until its animation has ended.
class TorvanaxSuccessUI : public Component {
public:
    Ref<Text> coinText;
    Ref<Text> rodadText;
    Ref<Text> expText;

    void Show(std::string_view coin, std::string_view rodad, std::string_view exp);
    void AnimEvent_Deactivate();

    COMPONENT(TorvanaxSuccessUI, Component, FIELDS(coinText, rodadText, expText), ACTIONS(AnimEvent_Deactivate),
              NEEDS(Animator))
};
