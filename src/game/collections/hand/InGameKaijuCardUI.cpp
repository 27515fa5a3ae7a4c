/*
 * Runs the hand of cards in battle, which is either closed in the dock or open for play. OnStarted
 * ties it to buttons and battle events, and Init deals the current deck to both views. UseCard
 * closes the hand, takes the mana and starts the cool time; OnUseCardComplete then sets off the
 * effect. Two flags keep these steps apart: m_Closing while a close is under way, and
 * m_CannotOpenCardDeck from payment until the use animation reports back.
 */
#include "game/collections/hand/InGameKaijuCardUI.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "game/app/ApplicationManager.h"
#include "game/battle/InGameManager.h"
#include "game/battle/buffs/BuffCardCoolTime.h"
#include "game/battle/buffs/BuffManager.h"
#include "game/battle/buffs/Mana.h"
#include "game/battle/monster/Monster.h"
#include "game/battle/skills/CardEffects.h"
#include "game/collections/hand/InGameKaijuCardDeckElement.h"
#include "game/collections/hand/InGameKaijuCardUIElement.h"
#include "game/collections/hand/UseCard.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/hud/MainCanvasManager.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tutorial/TutorialManager.h"

DEFINE_COMPONENT(InGameKaijuCardUI)

void InGameKaijuCardUI::OnStarted() {
    // Once for the scene: a second set-up would answer every event twice.
    cardSelectButton->onClick.Add(this, &InGameKaijuCardUI::OpenCardSelectPopup);
    cardSelectButtonObject->SetActive(false);
    openButton->onClick.Add(this, &InGameKaijuCardUI::OpenCardDeck);
    // While a lesson leads through the open hand, a stray tap beside the cards must not take the hand away.
    closeButton->onClick.Add(this, [this] {
        if (!TutorialManager::Instance().isRunning()) CloseCardDeck(k_BackKeyCloseDelay);
    });

    // The battle may finish starting before or after this component does: the event covers the one
    // case, the started() check below the other.
    InGameManager::Instance().onCompleteStart.Add(this, &InGameKaijuCardUI::Init);
    EventManager& events = Events();
    events.onMonsterDieStart.Add(this, &InGameKaijuCardUI::CloseCardDeckEvent);
    events.onStartFeverBonus.Add(this, &InGameKaijuCardUI::CloseCardDeckEvent);
    events.onChangeKaijuCard.Add(this, &InGameKaijuCardUI::Init);
    if (InGameManager::Instance().started()) Init();
}

void InGameKaijuCardUI::Init() {
    // A dungeon run uses the dungeon's own deck, other battles that of the current city. The two
    // views are bounded separately, so either may have fewer places than the deck has slots.
    const std::vector<std::string>& deck = Dungeon::isDungeon ? Save().GetDungeon(Dungeon::dungeonID)->kaijuCardIDList
                                                              : Save().currentCity()->kaijuCardIDList;
    for (size_t slot = 0; slot < deck.size(); ++slot) {
        if (slot < cardUIElements.size()) cardUIElements[slot]->Init(deck[slot], *this);
        if (slot < cardDeckElements.size()) cardDeckElements[slot]->Init(deck[slot]);
    }
    dragHintObject->SetActive(std::ranges::any_of(deck, [](const std::string& cardID) { return !cardID.empty(); }));
}

bool InGameKaijuCardUI::isOpen() const {
    return openedCardsObject->IsActive();
}

void InGameKaijuCardUI::OpenCardDeck() {
    // A card just used is still being shown; opening waits until OnUseCardComplete lifts the bar.
    if (m_CannotOpenCardDeck) return;
    Init();
    ClearCardMotion();
    closedCardsObject->SetActive(false);
    openedCardsObject->SetActive(true);
    cardSelectButtonObject->SetActive(!Dungeon::isDungeon);
    ApplicationManager::Instance().SetBackKeyEvent({this, &InGameKaijuCardUI::CloseCardDeck_ForBackKey});
}

void InGameKaijuCardUI::CloseCardDeck(float delay) {
    if (m_Closing) return;
    cardSelectButtonObject->SetActive(false);
    m_CloseCardDeckCoro.Stop();
    // Names the same object and method as SetBackKeyEvent in OpenCardDeck, so that it is this
    // hand's handler that is withdrawn.
    ApplicationManager::Instance().CancelBackKeyEvent({this, &InGameKaijuCardUI::CloseCardDeck_ForBackKey});
    m_CloseCardDeckCoro = StartRoutine(CloseCardDeckCoro(delay));
}

Routine InGameKaijuCardUI::CloseCardDeckCoro(float delay) {
    // Leaves before m_Closing is set. A hand that is not showing has nothing to close, and the
    // flag would otherwise stay up and block later calls.
    if (!openedCardsObject->IsActiveInHierarchy()) co_return;
    m_Closing = true;
    ClearCardMotion();
    for (const auto& element : cardUIElements) element->Close();
    if (delay > 0) co_await Seconds(delay);
    // The views change places only after the delay; until then m_Closing turns away another close,
    // a card use and a tap on an empty slot.
    closedCardsObject->SetActive(true);
    openedCardsObject->SetActive(false);
    m_Closing = false;
}

void InGameKaijuCardUI::ClearCardMotion() {
    isMovingToUsePosition = false;
    for (const auto& element : cardUIElements) element->StopMotion();
    DeselectCard();
}

void InGameKaijuCardUI::CloseCardDeckEvent() {
    // The hand is taken away on these events only while the monster is a giant.
    if (Monster::Instance().isGiant()) CloseCardDeck(0);
}

void InGameKaijuCardUI::SelectCard(InGameKaijuCardUIElement& element) {
    // Keeps at most one card selected. Choosing the selected card again must not deselect it,
    // hence the comparison.
    if (selectedElement && selectedElement.Get() != &element) selectedElement->Deselect();
    selectedElement = Ref<InGameKaijuCardUIElement>(&element);
}

void InGameKaijuCardUI::UseCard(const std::string& cardID) {
    if (m_Closing) return;
    CloseCardDeck(0);
    const auto card = Save().GetKaijuCard(cardID);
    if (!card) return;
    // The payment decides: if UseMana refuses, no cool time starts and no effect follows, though
    // the hand has already been closed.
    if (!Mana::Instance().UseMana(card->data().cost)) return;

    BuffManager::Instance().AddBuff(std::make_unique<BuffCardCoolTime>(cardID));
    // In a dungeon run, neither the mana spent nor the cool time is saved at this point.
    if (!Dungeon::isDungeon) {
        Save().SaveCore();
        Save().SaveKaijuCards();
    }
    Events().onCardUse.Raise();
    m_CannotOpenCardDeck = true;
    // The id is captured by value, because the callback runs after this call has returned and the
    // caller's string may be gone.
    useCard->Init(cardID, {this, [this, cardID] { OnUseCardComplete(cardID); }});
}

void InGameKaijuCardUI::OnUseCardComplete(std::string cardID) {
    m_CannotOpenCardDeck = false;
    const KaijuCardData& data = *GameData::Instance().kaijuCards.at(cardID);
    // Three ways lead on from here. A card with an active skill plays it, whatever its grade; one
    // without starts its buff at once, unless it is of the grade tested below, which shows a cut
    // scene first. Moving the id is fine, as data refers to the table and not to the string.
    if (!data.activeSkillID.empty()) return CardEffects::Instance().Play(std::move(cardID));
    if (data.gradeID != MetaData::k_CardGradeID_4) return CardEffects::Instance().StartBuff(cardID);
    // Paid already: the bonus must follow the cut-in whatever the hand does meanwhile.
    MainCanvasManager::Instance().StartCardUseCutScene(data.monsterType, [cardID] {
        if (CardEffects::hasInstance()) CardEffects::Instance().StartBuff(cardID);
    });
}

void InGameKaijuCardUI::OpenCardSelectPopup() {
    CloseCardDeck(0);
    // Passing Init as the callback deals the hand again with the deck chosen in the popup.
    InGamePopupManager::Instance().OpenKaijuCardSelectPopup({}, {this, &InGameKaijuCardUI::Init});
}

void InGameKaijuCardUI::OnClickEmptySlot() {
    // The dungeon's deck is chosen before the run, and a lesson leads through the hand with taps of its own.
    if (Dungeon::isDungeon || TutorialManager::Instance().isRunning() || m_Closing) return;
    OpenCardSelectPopup();
}

void InGameKaijuCardUI::ResetCardCoolTimes_Dungeon() {
    if (!Dungeon::isDungeon) return;
    for (const std::string& cardID : Save().GetDungeon(Dungeon::dungeonID)->kaijuCardIDList) {
        // An empty slot or an unknown card has no record and is skipped. The cool time is reset in
        // memory, with no save made here.
        if (const auto card = Save().GetKaijuCard(cardID)) card->coolTime = 0;
    }
}
