/*
 * Counts presses from the moment it is enabled, reports each new total through onCount, and treats
 * every press after the first as a combo.
 */
#include "game/stage_events/fever/FeverButtonClick.h"

#include "engine/animation/Animator.h"
#include "engine/os/Random.h"
#include "engine/ui/Text.h"
#include "game/core/MetaData.h"

DEFINE_COMPONENT(FeverButtonClick)

void FeverButtonClick::OnEnabled() {
    m_Count = 0;
    comboText->SetActive(false);
    targetObject->SetActive(false);
}

void FeverButtonClick::AnimEvent_Press() {
    ++m_Count;
    targetObject->SetActive(true);
    onCount.Raise(m_Count);

    const bool isCombo = m_Count > 1;
    comboText->SetActive(isCombo);
    // An empty palette falls back to a default-constructed colour, so Pick always has something to
    // choose from.
    comboText->color = buttonColorArray.empty() ? Color() : Random::Decoration().Pick(buttonColorArray);
    const Ref<Animator> animator = comboText->Get<Animator>();
    if (isCombo && animator) animator->SetTrigger(MetaData::k_Hash_Active);
}
