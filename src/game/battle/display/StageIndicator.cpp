/*
 * Starts the roll animation when the stage changes, and rewrites the numbers only when that
 * animation enters idle, so the old ones stay visible while it rolls.
 */
#include "game/battle/display/StageIndicator.h"

#include "engine/ui/Text.h"
#include "game/app/GameBase.h"
#include "game/core/MetaData.h"
#include "game/core/TextFormat.h"
#include "game/state/SaveData.h"

DEFINE_COMPONENT(StageIndicator)

void StageIndicator::OnEnabled() {
    GameBase::Instance().AddStartGameDoneCallback({this, &StageIndicator::ResetStageItems});
}

void StageIndicator::UpdateTexts() {
    // Repeated calls for one stage roll once.
    if (Save().stage() == m_Stage) return;
    m_Stage = Save().stage();
    Get<Animator>()->SetTrigger(MetaData::k_Hash_Active);
}

void StageIndicator::ResetStageItems() {
    if (!SaveData::hasInstance() || !Save().isLoaded()) return;
    const int stage = Save().stage();
    // At stage 1 the previous number would be 0, so it is hidden.
    stageItem0Object->SetActive(stage != 1);
    stageItem0->SetText(FormatNumber(stage - 1));
    stageItem1->SetText(FormatNumber(stage));
    stageItem2->SetText(FormatNumber(stage + 1));
    stageItem3->SetText(FormatNumber(stage + 2));
}
