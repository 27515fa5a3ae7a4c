#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/markup/Template.h"
#include "engine/scene/PrefabSingleton.h"
#include "game/core/DateTime.h"
#include "game/core/NumberSet.h"

class AdsController;
class BuildingSave;
class ClearUserCountCache;
class CommonLoadingUI;
class FireEventBuilding;
class ShakeConfig;
class UFOSpawner;
struct Gesture;
struct RewardInfo;

/// The root of the battle scene, made anew by every visit to a city. It brings the scene up in a fixed order, turns
/// taps into troops, and carries the city through defeat and revenge. The first enemy comes only after the login bonus
/// and the absent income have been answered, and each pause taken here has exactly one resume.
class InGameManager : public PrefabSingleton<InGameManager> {
public:
    Ref<CommonLoadingUI> OpeningAdsLoadingUI;
    Ref<UFOSpawner> ufoSpawner;
    Asset<Template> fireEventPrefab;
    std::vector<Ref<FireEventBuilding>> fireEventBuildings;
    /// The most fires at once, by the number of buildings; the last entry holds for any larger city.
    std::vector<int> fireEventMaxCount;
    int fireEventCount = 0;
    bool preventFireEvent = false;
    float fireEventRate_Boss = 0;
    float fireEventRate_Torvanax = 0;
    float fireEventRewardFactor = 10;
    Ref<AdsController> adsController;
    int unitCountPerClick = 1;
    Event<> onCompleteStart;
    Ref<ShakeConfig> shakeConfig;
    float scaleAdjustMin = 1.5f;
    float scaleAdjustPerBuilding = 0.1f;
    float scaleAdjustMax = 3;
    std::vector<Ref<SceneObject>> scaleAdjustTargetTransformArray;
    Ref<ClearUserCountCache> clearUserCountCache;
    /// The network time of this run's last login-bonus check.
    static inline std::optional<DateTime> startTime;
    /// A tester's switch: while on, every auto-click lasts ten seconds at the most, so that its end comes soon.
    static inline bool debugAutoClick = false;

    /// Whether the start sequence has finished.
    bool started() const { return m_IsStarted; }
    /// Monsters grow with the city, as the camera draws back from it.
    float monsterScale() const;
    static int stagePerBoss();
    static int bossPerTorvanax();

    // Taps and leaving the scene (InGameManager.cpp)

    bool touchEnabled();
    void ButtonEvent_CreateMainUnit();
    static void ChangeCity(std::string cityID);
    static void ExitDungeon();
    void ShowOpeningAdsLoadingUI();
    /// Over the headquarters while they are shown, else over the battle; `callback` runs however it closes.
    static void OpenGainHeroPopup(std::string heroID, Callback callback = {});
    /// Over the headquarters while they are shown, else over the battle: a pack that the popup draws as it opens.
    static void OpenCardPackPopup(std::string cardPackID, Callback callback = {});
    /// The same, for a pack that was drawn and granted with its price, which the popup only shows.
    static void OpenCardPackPopup(std::string cardPackID, std::vector<RewardInfo> rewards, Callback callback);

    // The start sequence (flow/InGameStart.cpp)

    static Routine UpdateHero(std::string heroID);

    // Bosses, defeat and revenge (flow/InGameStageFlow.cpp)

    void OnTimeOver();
    void OnRevenge();
    void BossChallenge();
    void TorvanaxChallenge();
    void AdjustScalePerBuilding();
    void TriggerFireEvent();
    void TriggerFireEvent_Boss();
    void TriggerFireEvent_Torvanax();
    static void TriggerDefeatTutorial();
    static void SetDungeonStartValues();

    // New cities, absent income and time travel (flow/InGameProgress.cpp)

    void ReceiveAbsentIncome(Callback callback = {});
    static void AbsentIncomeSub(NumberSet coin, bool isSilent, const Callback& callback);
    void StartNormalTimeTravel();
    /// The caller has tested the price.
    void StartBoostTimeTravel();
    /// At the start after a trip: the headquarters open on the trip's closing words and its reward.
    void AfterTimeTravel();
    /// The same, reporting no new run.
    void TestAfterTimeTravel();
    void OpenAfterTimeTravelPopup();

    COMPONENT(InGameManager, Component,
              FIELDS(fireEventPrefab, fireEventMaxCount, fireEventCount, preventFireEvent, fireEventRate_Boss,
                     fireEventRate_Torvanax, fireEventRewardFactor, adsController, unitCountPerClick, shakeConfig,
                     scaleAdjustMin, scaleAdjustPerBuilding, scaleAdjustMax, scaleAdjustTargetTransformArray,
                     clearUserCountCache),
              OPTIONAL(OpeningAdsLoadingUI, ufoSpawner),
              ACTIONS(OnRevenge, BossChallenge, TorvanaxChallenge, TriggerFireEvent, StartNormalTimeTravel,
                      StartBoostTimeTravel, TestAfterTimeTravel))

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnApplicationPause() override;
    void OnApplicationResume() override;

private:
    void OnTouchStart(const Gesture& gesture);
    void EnableShakeForBuilding();
    Routine OpeningAdsLoadingCoro();
    bool IsPlayerBusy() const;

    Routine StartCoro();
    Routine StartCityCoro();
    Routine StartDefeatedCoro();
    Routine StartDungeonCoro();
    static std::string SetCurrentCity();
    Routine LoadCityScene(std::string cityID);
    void CompleteStart();
    /// Back from a dungeon run: the headquarters open on the dungeon again.
    void AfterDungeon();
    void OfferRewardsThen(Callback next);
    void ReceiveLoginBonus(Callback onComplete);
    void LoadAutoClick();

    Routine TimeOverCoro();
    Routine RevengeCoro();
    void OnMonsterDieStart();
    void RateUs();

    void OnLevelUp();
    static void AddCity(std::string_view cityID);
    void OfferDoubledIncome(const Callback& callback);
    void CollectAbsentIncome(bool viewedAd, const Callback& callback);
    /// Whether a trip may start now: one a scene, and none while a lesson holds the save back.
    bool CanTimeTravel() const;
    void TimeTravel_ResetAndEffect(int64_t shards);
    void ShowAfterTimeTravel(bool isNewRun);

    RoutineHandle OpeningAdsLoading;
    std::shared_ptr<BuildingSave> m_MainBuildingSave;
    NumberSet m_AbsentIncome;
    /// From queueing the offer until it is paid.
    bool m_IsOfferingIncome = false;
    bool m_TouchEnabled = false;
    bool m_IsStarted = false;
    /// From the confirmed trip until the scene reloads.
    bool m_IsTimeTraveling = false;
    /// The pictures of a city that the title does not show; empty for the others.
    std::string m_CityBundle;
};
