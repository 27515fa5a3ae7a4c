#pragma once

#include <string>

#include "engine/scene/Component.h"

class Animator;
class CardUI;
class KaijuCardSelectPopup;

/// One slot of the city's deck in the collection. While a card waits for a slot, a tap on this one puts it here.
class AssignedKaijuCardToggle : public Component {
public:
    /// Stands for a free slot.
    Ref<SceneObject> emptyObject;
    Ref<CardUI> cardUI;
    Ref<Animator> shakeAnimator;

    void Init(const std::string& cardID, int index, KaijuCardSelectPopup& popup);
    void OnClick(const std::string& cardID);
    /// Waits for the card that has no slot yet.
    void ShakeCard();
    bool isDecisionState() const { return m_IsDecisionState; }
    /// Taps on the empty slot too, while a card waits for one.
    void OnClickEmpty() { OnClick({}); }

    COMPONENT(AssignedKaijuCardToggle, Component, FIELDS(emptyObject, cardUI, shakeAnimator), ACTIONS(OnClickEmpty))

private:
    KaijuCardSelectPopup* m_KaijuCardSelectPopup = nullptr;
    int m_Index = 0;
    bool m_IsDecisionState = false;
};
