#pragma once

#include "engine/scene/Component.h"

/// Hands the moments of a card detail's enchant, evolution and grind animations to the popup around it.
class CardDetailAnimationEvents : public Component {
public:
    Event<> onEnchantComplete, onGrindComplete, onUpdatePowerText;

    void AnimEvent_EnchantComplete() { onEnchantComplete.Raise(); }
    void AnimEvent_GrindComplete() { onGrindComplete.Raise(); }
    void AnimEvent_UpdatePowerText() { onUpdatePowerText.Raise(); }

    COMPONENT(CardDetailAnimationEvents, Component, FIELDS(onEnchantComplete, onGrindComplete, onUpdatePowerText),
              ACTIONS(AnimEvent_EnchantComplete, AnimEvent_GrindComplete, AnimEvent_UpdatePowerText))
};
