/*
 * Shows the played card and keeps the caller's callback from Init until the animation's closing
 * event.
 */
#include "game/collections/hand/UseCard.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/collections/CardUI.h"
#include "game/core/MetaData.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(UseCard)

void UseCard::Init(const std::string& cardID, Callback onComplete) {
    m_Callback = std::move(onComplete);
    SetActive(true);
    cardUI->Init(cardID, {}, false);
    const auto card = Save().GetKaijuCard(cardID);
    cardNameText->SetText(card->nameText());
    useCardAnimator->SetInt("Star", card->grade().star);
    useCardAnimator->SetTrigger(MetaData::k_Hash_Active);
}

void UseCard::AnimEvent_Complete() {
    // The member is emptied before the call, so a callback that leads to another Init does not
    // lose the new one.
    const Callback callback = std::exchange(m_Callback, {});
    callback();
}
