#pragma once

#include "engine/scene/Component.h"
#include "game/core/NumberSet.h"

class Text;

/// Pops up a sum of coins, and hides itself at the end of its animation.
class GoldEarnEffect : public Component {
public:
    Ref<Text> coinText;

    void Init(NumberSet coin);
    void AnimEvent_Deactivate() { SetActive(false); }

    COMPONENT(GoldEarnEffect, Component, FIELDS(coinText), ACTIONS(AnimEvent_Deactivate))
};
