#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Button;
class InGameKaijuCardDeckElement;
class InGameKaijuCardUIElement;
class UseCard;

/// The battle's card hand: the deck as a closed row of three in the dock, and the three large cards that a tap on it
/// lays out. A card dragged up and let go is paid for, goes on cool time, and then starts its bonuses or its skill.
class InGameKaijuCardUI : public Component {
public:
    Ref<SceneObject> cardSelectButtonObject;
    Ref<Button> cardSelectButton;
    Ref<SceneObject> closedCardsObject;
    Ref<Button> openButton;
    Ref<SceneObject> openedCardsObject;
    Ref<Button> closeButton;
    /// Says how to play a card, so it shows only while the deck holds one.
    Ref<SceneObject> dragHintObject;
    std::vector<Ref<InGameKaijuCardDeckElement>> cardDeckElements;
    std::vector<Ref<InGameKaijuCardUIElement>> cardUIElements;
    Ref<UseCard> useCard;

    /// An open card is flying to where it is played; no other may start.
    bool isMovingToUsePosition = false;
    Ref<InGameKaijuCardUIElement> selectedElement;

    /// Rebuilds every card from the deck.
    void Init();
    void OpenCardDeck();
    /// The open cards leave over the delay, in game seconds.
    void CloseCardDeck(float delay);
    void CloseCardDeck_ForBackKey() { CloseCardDeck(k_BackKeyCloseDelay); }
    /// Only a giant's fall closes the hand; an ordinary wave's does not.
    void CloseCardDeckEvent();
    void UseCard(const std::string& cardID);
    void SelectCard(InGameKaijuCardUIElement& element);
    void DeselectCard() { selectedElement = {}; }
    void ResetCardCoolTimes_Dungeon();
    /// An empty slot leads to the collection, where a card can be put in it, as the collection button does.
    void OnClickEmptySlot();

    bool isOpen() const;
    bool isClosing() const { return m_Closing; }
    /// From a play until its overlay has finished.
    bool cannotOpen() const { return m_CannotOpenCardDeck; }

    COMPONENT(InGameKaijuCardUI, Component,
              FIELDS(cardSelectButtonObject, cardSelectButton, closedCardsObject, openButton, openedCardsObject,
                     closeButton, dragHintObject, cardDeckElements, cardUIElements, useCard),
              FIELDS(isMovingToUsePosition), ACTIONS(OpenCardDeck, CloseCardDeck, Init))

protected:
    void OnStarted() override;

private:
    static constexpr float k_BackKeyCloseDelay = 0.25f;

    Routine CloseCardDeckCoro(float delay);
    void OnUseCardComplete(std::string cardID);
    void OpenCardSelectPopup();
    /// Flying and selected states that a closed hand must not carry into its next opening.
    void ClearCardMotion();

    RoutineHandle m_CloseCardDeckCoro;
    bool m_Closing = false;
    bool m_CannotOpenCardDeck = false;
};
