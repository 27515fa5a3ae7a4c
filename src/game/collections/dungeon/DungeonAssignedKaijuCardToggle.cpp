/*
 * Shows one deck slot, empty or with its card, and gives a tap one of two meanings. Normally it
 * opens the card's detail; after ShakeCard it asks the popup to put the waiting card into this
 * slot. Init returns the slot to the normal state.
 */
#include "game/collections/dungeon/DungeonAssignedKaijuCardToggle.h"

#include "engine/animation/Animator.h"
#include "engine/os/Random.h"
#include "game/collections/CardUI.h"
#include "game/collections/dungeon/DungeonKaijuCardSelectPopup.h"
#include "game/core/MetaData.h"

DEFINE_COMPONENT(DungeonAssignedKaijuCardToggle)

void DungeonAssignedKaijuCardToggle::Init(const std::string& cardID, int index, DungeonKaijuCardSelectPopup& popup) {
    m_KaijuCardSelectPopup = &popup;
    m_Index = index;
    emptyObject->SetActive(cardID.empty());
    cardUI->SetActive(!cardID.empty());
    if (!cardID.empty()) cardUI->Init(cardID, {this, [this](const std::string& id) { OnClick(id); }}, false);
    // The popup calls Init on each reload, which is how the shaking ends once a card has been
    // placed.
    shakeAnimator->SetTrigger(MetaData::k_Hash_Idle);
    m_IsDecisionState = false;
}

void DungeonAssignedKaijuCardToggle::OnClick(const std::string& cardID) {
    if (!m_KaijuCardSelectPopup || cardID.empty()) return;
    if (m_IsDecisionState) return m_KaijuCardSelectPopup->ChangeCard(m_Index);
    m_KaijuCardSelectPopup->ShowDetail(cardID);
}

void DungeonAssignedKaijuCardToggle::ShakeCard() {
    m_IsDecisionState = true;
    shakeAnimator->SetTrigger(MetaData::k_Hash_Active);
    // Each slot draws its own offset, so that they do not all shake in step.
    shakeAnimator->SetFloat("Offset", Random::Decoration().Range(0.0f, 1.0f));
}
