/*
 * Counts game time up to a random wait, then sends out a survivor picked at random or, if CanSpawn
 * refuses, draws a new wait. The rescue comes back through the callback given to the survivor, and
 * OnRescue records it, saves, and tells the listeners.
 */
#include "game/stage_events/survivors/SurvivorManager.h"

#include "engine/os/Random.h"
#include "game/core/EventManager.h"
#include "game/core/StringUtils.h"
#include "game/core/TimeManager.h"
#include "game/stage_events/Beginner.h"
#include "game/stage_events/effects/EffectManager.h"
#include "game/stage_events/survivors/Survivor.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(SurvivorManager)

namespace {
/// Long enough to watch the balloon rise first.
constexpr float k_ToastDelay = 2.5f;
}  // namespace

void SurvivorManager::OnCreated() {
    m_SurvivorArray = Object().GetAllInChildren<Survivor>();
}

void SurvivorManager::OnFrame() {
    m_ElapsedTime += Time::Delta();
    // A spawn leaves the timer as it is: once the survivor is out, CanSpawn fails on the next
    // frame and the new wait is drawn then.
    if (m_ElapsedTime <= m_SpawnTime) return;
    if (CanSpawn()) {
        Spawn();
    } else {
        ResetTimer();
    }
}

void SurvivorManager::ResetTimer() {
    m_ElapsedTime = 0;
    m_SpawnTime = Random::Game().Range(spawnPeriod.x, spawnPeriod.y);
}

bool SurvivorManager::IsAnyOut() const {
    return std::ranges::any_of(m_SurvivorArray, [](const Ref<Survivor>& survivor) { return survivor->isOut(); });
}

bool SurvivorManager::CanSpawn() const {
    // The loaded check stands ahead of the city and citizen checks, so those are not asked of a
    // save that is not loaded.
    return !IsAnyOut() && Save().isLoaded() && !Dungeon::isDungeon && !Save().IsCurrentCityDefeated() &&
           !TimeManager::Instance().isPausedBuildingUnit() &&
           !IsBeginnerBeforeStage(MetaData::k_ConstantID_Survivor_TutorialStartStage) &&
           Save().totalCitizen() < GameData::ConstantInt(MetaData::k_ConstantID_SurvivorMax);
}

void SurvivorManager::Spawn() {
    if (m_SurvivorArray.empty()) return;
    m_SpawnedSurvivor = Random::Game().Pick(m_SurvivorArray);
    m_SpawnedSurvivor->Spawn({this, &SurvivorManager::OnRescue});
    Events().onSurvivorSpawn.Raise(m_SpawnedSurvivor->unit->Position());
}

void SurvivorManager::OnRescue(Vec2 position) {
    rescuePosition = position;
    Save().IncreaseSurvivor(1);
    Save().SaveCore();
    EffectManager::Instance().SaveBalloonEffect(position);
    Events().onSurvivorRescue.Raise();
    CallAfter(k_ToastDelay, &ShowSurvivorToast);
    // With another survivor still out, the running timer is kept.
    if (!IsAnyOut()) ResetTimer();
}

void SurvivorManager::ShowSurvivorToast() {
    GlobalUI::Instance().ShowCommonToast(FormatGameText(MetaData::k_TextID_SurvivorTotal, Save().totalCitizen()));
}
