/*
 * Fills and runs the panel that reveals a costume won at a dungeon level. Init keeps the callback,
 * looks the costume up and starts the reveal; the animation's events then set the figure moving
 * and, last, run the callback.
 */
#include "game/collections/costumes/CostumeRewardUI.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/collections/costumes/CostumeView.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/state/Dungeon.h"
#include "game/tables/GameData.h"
#include "game/tutorial/OperatorFigure.h"

DEFINE_COMPONENT(CostumeRewardUI)

void CostumeRewardUI::Init(int dungeonLevel, Callback callback) {
    m_Callback = std::move(callback);
    const auto dungeon = GameData::Instance().dungeons.GetOrDefault(Dungeon::dungeonID);
    const auto level = dungeon ? dungeon->levelData.GetOrDefault(dungeonLevel) : nullptr;
    // A missing dungeon, level or costume row ends as null here, and the panel is then skipped.
    const auto costume =
        level ? GameData::Instance().costumes.GetOrDefault(level->costumeID).GetOrDefault(level->costumeLevel)
              : nullptr;
    // The callback must already be stored by now, for this early way out runs it through the same
    // path as the animation's end.
    if (!costume) return AnimEvent_Callback();

    SetActive(true);
    levelBonusText->SetText(FormatGameText("MovieDungeon_LvBonus", dungeonLevel));
    nameText->SetText(ToGameText(costume->nameTextID));
    effectText->SetText(CostumeView::EffectText(*costume));
    CostumeView::SetStars(stars, starOnSprite, starOffSprite, costume->level);
    // She waits, frozen, for the panel to open around her.
    skeleton->SetSpeed(0);
    skeleton->SetTint(Color{});
    skeleton->Show(costume->costumeID, MetaData::k_CostumeAnimationAppearSmile);
    Get<Animator>()->Play("Reveal");
}

void CostumeRewardUI::AnimEvent_PlayAnimation() {
    skeleton->SetSpeed(1);
}

void CostumeRewardUI::AnimEvent_Callback() {
    // The member is emptied before the call, so a second event does nothing and the callback may
    // itself set a new one through Init.
    if (m_Callback) std::exchange(m_Callback, {})();
}
