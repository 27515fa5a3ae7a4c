/*
 * Turns the battle HUD into a dungeon's: InitForDungeon swaps the city's blocks for the dungeon's,
 * and the other methods keep its buff icons and exit button. Leaving asks for confirmation while
 * the run goes on, with the game paused, and happens at once when the run is over.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/InGameManager.h"
#include "game/core/ListUtils.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/core/TimeManager.h"
#include "game/hud/MainCanvasManager.h"
#include "game/stage_events/fever/FeverBonus.h"
#include "game/stage_events/fever/FeverTime.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"
#include "game/ui/sorting/CanvasSorting.h"

void MainCanvasManager::InitForDungeon() {
    for (SceneObject* block : cityOnlyObjects) block->SetActive(false);
    stageProgressObject->SetActive(false);
    dungeonLevelObject->SetActive(true);
    dungeonExitButton->SetActive(true);
    dungeonBuffsObject->SetActive(true);
    dungeonManaAnimator->SetActive(true);
    movieTitleObject->SetActive(true);
    movieTitleText->SetTextId(Dungeon::data().nameTextID);
    herosButton->SetInteractable(false);
    // The cards go to idle directly, without the check of the card lesson that ShowCardGroup
    // makes.
    IdleCardGroup();
    SetCardNewMark(false);
    // The whole block around the damage text moves to its dungeon place, not just the text.
    dpsText->Object().Parent()->SetParent(dps_DungeonTransform);
}

// An icon is lit when buffs are active and the dungeon's saved list holds its ID; otherwise it
// stays visible at the reduced alpha.
void MainCanvasManager::UpdateDungeonBuffIcons(bool active) {
    const auto show = [&](Image& icon, const std::string& buffID) {
        const bool isLit = active && Contains(Save().GetDungeon(Dungeon::dungeonID)->buffIDList, buffID);
        icon.color = {1, 1, 1, isLit ? 1 : dungeonBuffDeacitveAlpha};
    };
    show(*dungeonBuffImage_Dmg, "DamageByCard");
    show(*dungeonBuffImage_Cri, "CriticalRate");
    show(*dungeonBuffImage_Spd, "SpawnSpeedByCard");
}

void MainCanvasManager::OnClickDungeonExitButton() {
    // Either the defeat screen or the fever bonus's finish display marks the end of a run.
    const bool isRunOver = defeatUI->IsActive() || FeverTime::Instance().feverBonus->dungeonFinishObject->IsActive();
    if (isRunOver) return InGameManager::ExitDungeon();

    // The pause lasts while the question is open; answering no resumes the game.
    TimeManager::Instance().PauseAll();
    GlobalUI::Instance().ShowCommonYesNoPopup(
        ToGameText(MetaData::k_TextID_MovieDungeon_ExitTitle),
        ToGameText(MetaData::k_TextID_MovieDungeon_ExitDescription), ToGameText(MetaData::k_TextID_Ok),
        [] { InGameManager::ExitDungeon(); }, [] { TimeManager::Instance().ResumeAll(); });
}

// The balloon needs both flags, so a disabled button never carries one. Sorting is reset whenever
// the balloon is off, which makes repeated calls with changing flags work.
void MainCanvasManager::SetDungeonExitButtonInteractable(bool value, bool activeBalloon) {
    dungeonExitButton->SetInteractable(value);
    dungeonExitIcon->color = {1, 1, 1, value ? 1 : hqIconBlockAlpha};
    const bool pointsHome = value && activeBalloon;
    dungeonExitBalloon->SetActive(pointsHome);
    // Once the run is over, the rest of the battle lies under a dim that would make the way out look shut too.
    CanvasSorting& sorting = *dungeonExitButton->Get<CanvasSorting>();
    if (pointsHome) {
        sorting.ChangeSortingOverMain();
    } else {
        sorting.ResetSorting();
    }
}
