#pragma once

#include <string>

#include "engine/scene/Component.h"

class Animator;
class CardUI;
class DungeonKaijuCardSelectPopup;

/// One slot of a dungeon's deck. While a card waits for a slot, a tap on this one's card puts the waiting one here;
/// the deck is full then, so no slot is free.
class DungeonAssignedKaijuCardToggle : public Component {
public:
    Ref<SceneObject> emptyObject;
    Ref<CardUI> cardUI;
    Ref<Animator> shakeAnimator;

    void Init(const std::string& cardID, int index, DungeonKaijuCardSelectPopup& popup);
    void OnClick(const std::string& cardID);
    void ShakeCard();

    COMPONENT(DungeonAssignedKaijuCardToggle, Component, FIELDS(emptyObject, cardUI, shakeAnimator))

private:
    DungeonKaijuCardSelectPopup* m_KaijuCardSelectPopup = nullptr;
    int m_Index = 0;
    bool m_IsDecisionState = false;
};
