/*
 * Rewrites the stage number and switches on its effect when the game has started, when the battle
 * has started and at each change of stage.
 */
#include "game/battle/display/StageUI.h"

#include "engine/ui/Text.h"
#include "game/app/GameBase.h"
#include "game/battle/InGameManager.h"
#include "game/core/EventManager.h"
#include "game/core/TextFormat.h"
#include "game/state/SaveData.h"

DEFINE_COMPONENT(StageUI)

void StageUI::OnStarted() {
    GameBase::Instance().AddStartGameDoneCallback({this, &StageUI::SetStageText});
    InGameManager::Instance().onCompleteStart.Add(this, &StageUI::SetStageText);
    Events().onChangeStage.Add(this, &StageUI::SetStageText);
}

void StageUI::SetStageText() {
    // Without a loaded save there is no stage to show yet.
    if (!SaveData::hasInstance() || !Save().isLoaded()) return;
    stageText->SetText(FormatNumber(Save().stage()));
    stageUpEffect->SetActive(true);
}
