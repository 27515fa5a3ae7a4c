/*
 * Runs the clock of a timed fight and draws it as a bar, seconds, hundredths and a large final
 * countdown. A spawn sets the limit, OnFrame counts it down, and the fight ends either in Clear,
 * which records its length, or in TimeOver, which raises the events. A remaining time of zero
 * means that the clock is stopped.
 */
#include "game/battle/flow/BossTimer.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/monster/Monster.h"
#include "game/battle/spawn/MonsterSpawner.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/stage_events/effects/GameCanvasManager.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(BossTimer)

namespace {
constexpr float k_CountdownSeconds = 10;
}

void BossTimer::OnCreated() {
    MonsterSpawner::Instance().onSpawnStart.Add(this, &BossTimer::OnMonsterSpawn);
}

// A dungeon's own limit comes first. Elsewhere only giants are timed, and not in a defeated city;
// no value means no timer.
std::optional<float> BossTimer::LimitOfCurrentMonster() {
    if (Dungeon::isDungeon) return Dungeon::data().limitTime;
    const Monster& monster = Monster::Instance();
    if (!monster.isGiant() || Save().IsCurrentCityDefeated()) return std::nullopt;
    const bool isTorvanax = monster.isTorvanax() || GameData::Instance().monsters.at(monster.monsterID)->isTorvanax;
    return GameData::ConstantFloat(isTorvanax ? MetaData::k_ConstantID_TimeLimit_Torvanax
                                              : MetaData::k_ConstantID_TimeLimit_Boss);
}

void BossTimer::OnMonsterSpawn() {
    effect->SetActive(false);
    ShowCountdown(false);
    // The monsters of a dungeon run share one limit.
    if (Dungeon::isDungeon && Dungeon::GetCurrentMonsterIdx() != 0) return;

    const std::optional<float> limit = LimitOfCurrentMonster();
    timerObject->SetActive(limit.has_value());
    timeCountObject->SetActive(limit.has_value());
    if (!limit) return;
    // The remaining time must be set here, since OnFrame does nothing while it is zero.
    m_TimeLimit = m_RemainTime = m_ClearTime = *limit;
    ShowSeconds(static_cast<int>(*limit));
    remainTimeTextOnBar->SetText(FormatNumber(*limit));
    ShowFraction();
}

void BossTimer::OnFrame() {
    // The clock stands still while the monster can't be hit or is paused, so such time costs the
    // player nothing.
    if (m_RemainTime <= 0 || !Monster::Instance().IsHittable() || TimeManager::Instance().isPausedMonster()) return;
    effect->SetActive(true);
    m_RemainTime -= Time::Delta();
    if (m_RemainTime <= 0) return TimeOver();

    // The texts and the trigger change once per whole second, not per frame. Seconds are cut off,
    // not rounded: going from 10.01 to 9.99 turns 10 into 9 and brings up the large countdown.
    if (const auto seconds = static_cast<int>(m_RemainTime); seconds != m_ShownSeconds) {
        ShowSeconds(seconds);
        if (m_RemainTime < k_CountdownSeconds) {
            ShowCountdown(true);
            animator->SetTrigger(MetaData::k_Hash_Active);
        }
    }
    ShowFraction();
}

void BossTimer::Clear() {
    // Must come before the remaining time is zeroed. With a limit of 30 and 12 left, the fight
    // took 18 seconds.
    m_ClearTime = m_TimeLimit - m_RemainTime;
    m_RemainTime = 0;
    ShowCountdown(false);
    effect->SetActive(false);
}

void BossTimer::TimeOver() {
    // Zeroed before the events are raised, so listeners read no time left and the next frame can't
    // end the fight again.
    m_RemainTime = 0;
    ShowSeconds(0);
    ShowFraction();
    effect->SetActive(false);
    onTimeOver.Raise();
    Events().onTimeOver.Raise();
}

std::string BossTimer::remainMSecString() const {
    // 7.256 gives 25.6, shown as "26". The upper bound keeps 7.999 at "99", where rounding would
    // otherwise give three digits.
    const float hundredths = std::clamp((m_RemainTime - std::floor(m_RemainTime)) * 100, 0.0f, 99.0f);
    return fmt::format("{:02}", std::lround(hundredths));
}

void BossTimer::ShowSeconds(int seconds) {
    m_ShownSeconds = seconds;
    const std::string text = FormatNumber(seconds);
    remainTimeTextOnBar->SetText(text);
    remainTimeText->SetText(text);
    remainTimeText2->SetText(text);
}

void BossTimer::ShowFraction() {
    remainTimeMSecText->SetText(remainMSecString());
    // Before the first limit is set, the total is zero and must not be divided by.
    remainSlider->SetValue(m_TimeLimit > 0 ? m_RemainTime / m_TimeLimit : 0);
}

void BossTimer::ShowCountdown(bool shown) {
    remainTimeText->SetEnabled(shown);
    remainTimeText2->SetEnabled(shown);
    // The big digit would hide the numbers that start under it.
    if (GameCanvasManager::hasInstance())
        GameCanvasManager::Instance().KeepDamageTextsFrom(shown ? remainTimeText : nullptr);
}
