/*
 * Connects game events to achievement counters in the save. Init registers a handler for each
 * event, and the handlers end in Increase, which adds to a counter, or Set, which offers it a new
 * value. Both look the achievement up by its id at the moment of the event, so no counter is held
 * between events.
 */
#include "game/shop/achievements/AchievementManager.h"

#include "game/battle/monster/Monster.h"
#include "game/core/EventManager.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"

DEFINE_COMPONENT(AchievementManager)

void AchievementManager::Init() {
    // The handlers keep the bare pointer of the id, so pass string literals, which live as long as
    // the program.
    const auto count = [this](auto& event, const char* id) { event.Add(this, [id] { Increase(id, 1); }); };
    const auto sum = [this](Event<int64_t>& event, const char* id) {
        event.Add(this, [id](int64_t amount) { Increase(id, amount); });
    };

    EventManager& hub = Events();
    hub.onMonsterDieStart.Add(this, &AchievementManager::OnMonsterDie);
    count(hub.onTap, "Tap");
    count(hub.onChangeBuildingLevel, "BuildingUpgrade");
    count(hub.onChangeBuildingGrade, "BuildingGradeChange");
    count(hub.onMissionClear, "MissionClear");
    count(hub.onBuildingRestore, "BuildingRestore");
    sum(hub.onIncreaseRodadAchievement, "EarnRodad");
    sum(hub.onEarnTimeShard, "EarnTimeshard");
    sum(hub.onIncreaseMoonstone, "EarnMoonstone");
    sum(hub.onIncreasePowder, "EarnPowder");
    count(hub.onCardUse, "CardUse");
    count(hub.onCardPackOpen, "CardPackOpen");
    count(hub.onCollectionChanged, "CollectionOpen");
    count(hub.onTimeTravel, "TimeTravel");
    count(hub.onArtifactGet, "ArtifactGet");
    count(hub.onArtifactLevelUp, "ArtifactLevelUp");
    count(hub.onUFO, "UFO");
    count(hub.onSurvivorRescue, "Survivor");
    // Entering stage 10 sets 9 under the current city's id. The same event also adds one to the
    // Stage counter below.
    hub.onChangeStage.Add(this, [] { Set(Save().currentCityID(), Save().stage() - 1); });
    count(hub.onChangeStage, "Stage");
    count(hub.onWeakPoint, "WeakPoint");
    count(hub.onTimeOver, "BossTimeOver");
    count(hub.onBuyAutoClick, "BuyAutoClick");
    count(hub.onBuyBoost, "BuyBoost");
    count(hub.onHeroGet, "Supporter");
    count(hub.onHeroLevelUp, "SupporterLevelUp");
    hub.onKaijuRunPlay.Add(this, [](int64_t score) { Set("KaijuRunPlay", score); });
    // The id is read when the event is raised, so it is that of the dungeon set at that time.
    hub.onDungeonClear.Add(this, [] { Increase(Dungeon::dungeonID, 1); });
}

void AchievementManager::Increase(std::string_view id, int64_t amount) {
    if (const auto achievement = Save().GetAchievement(id)) achievement->IncreaseValue(amount);
}

void AchievementManager::Set(std::string_view id, int64_t value) {
    if (const auto achievement = Save().GetAchievement(id)) achievement->SetValue(value);
}

// A Torvanax counts under its own monster id and returns there, so it adds to neither KillBoss nor
// KillWave.
void AchievementManager::OnMonsterDie() {
    const Monster& monster = Monster::Instance();
    if (monster.isTorvanax()) return Increase(monster.monsterID, 1);
    Increase(monster.isBoss() ? "KillBoss" : "KillWave", 1);
}
