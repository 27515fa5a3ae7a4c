#pragma once

#include <string>

#include "engine/scene/Component.h"

class Animator;
class CardUI;
class Text;

/// The played card, shown large while its play begins. Its animation's end hands the play on.
class UseCard : public Component {
public:
    Ref<CardUI> cardUI;
    Ref<Animator> useCardAnimator;
    Ref<Text> cardNameText;

    /// The callback runs once, at the animation's "AnimEvent_Complete".
    void Init(const std::string& cardID, Callback onComplete);
    void AnimEvent_Complete();

    COMPONENT(UseCard, Component, FIELDS(cardUI, useCardAnimator, cardNameText), ACTIONS(AnimEvent_Complete))

private:
    Callback m_Callback;
};
