#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/PrefabSingleton.h"
#include "game/core/AdsType.h"
#include "game/core/NumberSet.h"

class StatBuff;

/// The game's event hub: where something happens the event is raised, and whoever cares has added a handler, so
/// features need not know each other. The hub dies with its scene and takes every subscription with it.
///
///     Events().onTap.Add(this, &MissionManager::OnTap);
///     Events().onIncreaseCoin.Raise(amount);
class EventManager : public PrefabSingleton<EventManager> {
public:
    using DispatchEvent = Event<std::string>;

    Event<> onLevelUp;
    Event<> onChangeExp;
    Event<> onChangeMaxMana;
    Event<std::string> onMissionClear;   // mission id
    Event<std::string> onMissionChange;  // trigger type
    Event<> onMissionAdd;
    Event<std::string> onAchievementClear;  // achievement id
    Event<> onChangeKaijuCard;
    Event<bool> onChangeTorvanaxReady;  // ready
    Event<> onChangeLevelReward;
    Event<> onSurvivorChanged;
    Event<> onChangeTicket;

    DispatchEvent onDispatchCity;  // city id
    Event<bool> onChangeDefeat;    // defeated
    Event<> onChangeCityPhase;
    Event<> onChangeStage;
    Event<> onFinishFeverBonus;
    Event<> onAfterFinishFeverBonus;

    Event<> onMonsterAppearStart;
    Event<> onMonsterAppearComplete;
    Event<> onMonsterDieStart;
    Event<> onMonsterDieComplete;
    Event<> onMonsterSetHP;
    Event<> onMonsterChangeHP;
    Event<> onMonsterZeroHP;

    Event<> onReadyToBuildBuilding;
    Event<> onBuildingBuild;
    Event<> onChangeBuildingLevel;
    Event<std::string> onChangeBuildingGrade;  // building id
    Event<std::string> onChangeBuildingStat;   // building id
    Event<> onBuildingRestore;

    Event<> onCardGet;
    Event<> onCardUse;
    Event<> onCardPackOpen;
    Event<> onCollectionChanged;

    Event<NumberSet> onIncreaseCoin;
    Event<NumberSet> onDecreaseCoin;
    Event<int64_t> onIncreaseRodadAchievement;
    Event<int64_t> onIncreaseRodad;
    Event<int64_t> onDecreaseRodad;
    Event<int64_t> onEarnTimeShard;
    Event<> onChangeTimeShard;
    Event<> onChangeMoonstone;
    Event<int64_t> onIncreaseMoonstone;
    Event<int64_t> onIncreasePowder;

    Event<> onTap;
    Event<> onStartFeverBonus;
    Event<> onWeakPoint;
    Event<> onTimeOver;
    Event<> onTimeTravel;
    Event<> onArtifactGet;
    Event<> onArtifactLevelUp;
    Event<> onUFO;
    Event<Vec2> onSurvivorSpawn;  // world position
    Event<> onSurvivorRescue;

    Event<const StatBuff&> onAddStatBuff;
    Event<const StatBuff&> onRemoveStatBuff;
    Event<> onStartAutoClickBuff;
    Event<> onFinishAutoClickBuff;

    Event<AdsType> onRequestAD;
    Event<> onBuyAutoClick;
    Event<> onBuyBoost;
    Event<std::string> onChangePackageCount;  // product id
    Event<> onOfferwallBalance;
    Event<std::string> onOfferwallSpend;  // reward type
    Event<> onHeroGet;
    Event<> onHeroLevelUp;
    Event<int64_t> onKaijuRunPlay;  // score
    Event<> onDungeonClear;

    Event<std::string> onChangeStat;  // stat key

    COMPONENT(EventManager, Component)
};

inline EventManager& Events() {
    return EventManager::Instance();
}
