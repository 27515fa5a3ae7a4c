/*
 * Shows one deck slot as either a card or the free-slot object, and passes its taps to the popup
 * given in Init. A flag decides what a tap means: after ShakeCard it sends the slot's index to
 * ChangeCard, otherwise it opens the detail of the card. Init clears the flag, so loading the deck
 * again ends the waiting.
 */
#include "game/collections/popups/AssignedKaijuCardToggle.h"

#include "engine/animation/Animator.h"
#include "engine/os/Random.h"
#include "game/collections/CardUI.h"
#include "game/collections/popups/KaijuCardSelectPopup.h"
#include "game/core/MetaData.h"
#include "game/state/SaveData.h"

DEFINE_COMPONENT(AssignedKaijuCardToggle)

void AssignedKaijuCardToggle::Init(const std::string& cardID, int index, KaijuCardSelectPopup& popup) {
    m_KaijuCardSelectPopup = &popup;
    m_Index = index;
    // An id that the save does not hold counts as a free slot, just as an empty one does.
    const bool isEmpty = cardID.empty() || !Save().ContainsKaijuCard(cardID);
    emptyObject->SetActive(isEmpty);
    cardUI->SetActive(!isEmpty);
    if (!isEmpty) cardUI->Init(cardID, {this, [this](const std::string& id) { OnClick(id); }}, false);
    shakeAnimator->SetTrigger(MetaData::k_Hash_Idle);
    m_IsDecisionState = false;
}

void AssignedKaijuCardToggle::OnClick(const std::string& cardID) {
    if (!m_KaijuCardSelectPopup) return;
    // A free slot takes a waiting card as well as a full one does.
    if (m_IsDecisionState) return m_KaijuCardSelectPopup->ChangeCard(m_Index);
    if (cardID.empty()) return;
    const auto& deck = Save().GetDispatchedKaijuCards();
    // The deck may have changed since Init, so the detail opens only if this slot still holds the
    // tapped card.
    if (static_cast<size_t>(m_Index) < deck.size() && deck[static_cast<size_t>(m_Index)] == cardID) {
        m_KaijuCardSelectPopup->ShowDetail(cardID);
    }
}

void AssignedKaijuCardToggle::ShakeCard() {
    m_IsDecisionState = true;
    shakeAnimator->SetTrigger(MetaData::k_Hash_Active);
    shakeAnimator->SetFloat("Offset", Random::Decoration().Range(0.0f, 1.0f));
}
