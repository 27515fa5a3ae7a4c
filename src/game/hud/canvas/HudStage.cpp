/*
 * Keeps the battle screen's stage displays in step with the save and the current monster. The
 * strip of coming stages is the one part with lasting state: a single routine compares m_LastStage
 * with the saved stage, appends the items that are new, slides the old ones out and then looks
 * again. The other methods read their sources afresh on each call, so they have to be called again
 * after a change. Most of them take a different path, or do nothing, according to whether a
 * dungeon is running.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Easing.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/monster/Monster.h"
#include "game/battle/spawn/MonsterSpawner.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/core/TimeManager.h"
#include "game/hud/MainCanvasManager.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

namespace {
constexpr float k_SlideSeconds = 0.25f;
constexpr float k_RestSeconds = 0.2f;
}  // namespace

void MainCanvasManager::SetStageText() {
    if (!Save().isLoaded()) return;
    if (Dungeon::isDungeon) {
        stageText_Dungeon->SetText(
            FormatGameText(MetaData::k_TextID_Level, Format("{0:N0}", Dungeon::GetCurrentLevel())));
        return;
    }
    // A bare initial told a newcomer nothing; the monster's own mark says who waits at the end of the strip.
    const bool isTorvanaxWaiting = Save().isTorvanaxReady();
    torvanaxMark->SetActive(isTorvanaxWaiting);
    stageText->SetActive(!isTorvanaxWaiting);
    if (!isTorvanaxWaiting) stageText->SetText(Format("{0:N0}", Save().stage()));
}

void MainCanvasManager::UpdateStageIndicator() {
    // A call that finds m_StripCoro set starts nothing, since two routines would both add items
    // and remove them by index. The running loop reads the saved stage again after a slide.
    if (!Dungeon::isDungeon && !m_StripCoro) m_StripCoro = StartRoutine(UpdateStageIndicatorCoro());
}

/// Stages won during a slide are caught up with after it.
Routine MainCanvasManager::UpdateStageIndicatorCoro() {
    while (m_LastStage != Save().stage()) {
        const int stage = Save().stage();
        // From stage 7 to 8 with a length of 5, one item is added, for stage 13. A jump from 7 to
        // 27 adds only five, 28 to 32, which replace the whole strip.
        const int newCount = std::min(stageIndicatorLength, stage - m_LastStage);
        // Recorded before the slide suspends, so that a win during it makes the two differ again
        // and the loop goes round once more.
        m_LastStage = stage;
        const int lastShown = stage + stageIndicatorLength;
        for (int coming = lastShown - newCount + 1; coming <= lastShown; ++coming) AddStageItem(coming);

        // An empty strip that has just been filled has nothing beyond its length, so it does not
        // slide.
        const int removeCount = stageIndicator->Object().ChildCount() - stageIndicatorLength;
        if (removeCount > 0) co_await SlideStageItemsCoro(removeCount);
    }
}

void MainCanvasManager::AddStageItem(int stage) {
    const bool isBoss = stage % MonsterSpawner::stagePerBoss() == 0;
    SceneObject* item =
        Instantiate(isBoss ? indicatorItemBossPrefab : indicatorItemWavePrefab, &stageIndicator->Object());
    if (isBoss) Instantiate(indicatorItemBossEffectPrefab, item)->SetSiblingIndex(0);
}

Routine MainCanvasManager::SlideStageItemsCoro(int removeCount) {
    const SceneObject& strip = stageIndicator->Object();
    stageAnimator->SetTrigger(MetaData::k_Hash_Active);
    const Vec2 home = stageIndicator->At();
    const float distance = Widget::Of(strip.Child(0))->Size().x * static_cast<float>(removeCount);
    for (float elapsed = 0; elapsed < k_SlideSeconds;) {
        co_await NextFrame();
        // With frames of 0.1 s the fractions are 0.4, 0.8 and 1: the clamp makes the last step use
        // the full distance and ends the loop.
        elapsed = std::min(elapsed + Time::Delta(), k_SlideSeconds);
        stageIndicator->SetAt(home - Vec2(distance * Eased(Ease::Smooth, elapsed / k_SlideSeconds), 0));
    }
    co_await Seconds(k_RestSeconds);

    // The index can count up because destroyed items keep their places until the frame ends.
    // Hiding them first takes them out of view at once.
    for (int index = 0; index < removeCount; ++index) {
        strip.Child(index).SetActive(false);
        strip.Child(index).Destroy();
    }
    // Without this return each slide would begin where the last one stopped, and the strip would
    // drift away.
    stageIndicator->SetAt(home);
    // Destroyed items count as children until the frame ends.
    co_await NextFrame();
}

bool MainCanvasManager::canChallenge() {
    return Save().isTorvanaxReady() && !Monster::Instance().isTorvanax() && !Save().IsCurrentCityDefeated() &&
           !Save().isTorvanaxSpawn();
}

void MainCanvasManager::UpdateTorvanaxChallengeButton() {
    // In a dungeon the button keeps the state it had; it is not hidden here.
    if (!Dungeon::isDungeon) torvanaxChallengeButton->SetActive(canChallenge());
}

void MainCanvasManager::ShowEnemyAlertStage() {
    StartRoutine(ShowStageCoro());
}

Routine MainCanvasManager::ShowStageCoro() {
    co_await NextFrame();
    co_await Until([] { return !TimeManager::Instance().isPausedMonster(); });
    // Read after the waits, so the banner shows the stage as it is when monsters move again, not
    // as it was at the call.
    const std::string stage = std::to_string(Save().stage());
    enemyAlertStageText->SetText(stage);
    enemyAlertStageShadowText->SetText(stage);
    // A banner that is still up starts over.
    enemyAlertStage->SetActive(false);
    enemyAlertStage->SetActive(true);
}

/// In a city the health bar names the enemy.
void MainCanvasManager::UpdateMonsterProfile() {
    if (!Dungeon::isDungeon) return;
    const auto monster = GameData::Instance().monsters.GetOrDefault(Monster::Instance().monsterID);
    // An ID without a row in the table hides the name, so that the previous monster's name does
    // not stay up.
    monsterNameText_Dungeon->SetActive(monster != nullptr);
    if (monster) monsterNameText_Dungeon->SetTextId(monster->nameTextID);
}
