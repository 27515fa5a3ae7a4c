/*
 * Writes the sum into the label and triggers the pop-up animation, whose event later deactivates
 * the object.
 */
#include "game/stage_events/effects/GoldEarnEffect.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/core/MetaData.h"

DEFINE_COMPONENT(GoldEarnEffect)

void GoldEarnEffect::Init(NumberSet coin) {
    coinText->SetText(coin.ToString());
    Get<Animator>()->SetTrigger(MetaData::k_Hash_Active);
}
