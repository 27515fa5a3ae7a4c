/*
 * Takes the battle scene from loading to a playable state, either as a city or as a dungeon.
 * StartCoro waits for the game to start and then hands over to one of two routines, which load the
 * scene, the units and the hero in that order before an enemy appears. A city opens in one of
 * three ways: already lost, with its first enemy, or with the tutorial. The first two go through a
 * chain of callbacks, login bonus and then absent income, whose last link carries on with the
 * city. CompleteStart marks the scene as started, and may do so while that chain is still open.
 */
#include "engine/input/Input.h"
#include "game/ads/OfferwallManager.h"
#include "game/app/GameBase.h"
#include "game/app/SceneLoader.h"
#include "game/app/bundles/AssetBundleLoader.h"
#include "game/audio/BgmController.h"
#include "game/audio/CommonSoundManager.h"
#include "game/audio/SoundManager.h"
#include "game/battle/InGameManager.h"
#include "game/battle/buffs/BuffAutoClick.h"
#include "game/battle/buffs/BuffManager.h"
#include "game/battle/display/GroundManager.h"
#include "game/battle/flow/BattlePresence.h"
#include "game/battle/flow/Boost.h"
#include "game/battle/hero/CityManager.h"
#include "game/battle/monster/Monster.h"
#include "game/battle/spawn/MonsterSpawner.h"
#include "game/city/BuildingManager.h"
#include "game/city/hq/HQManager.h"
#include "game/city/hq/HQPopupManager.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/core/TimeManager.h"
#include "game/hud/MainCanvasManager.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "game/platform/TimeUtils.h"
#include "game/platform/cloud/CloudSave.h"
#include "game/shop/achievements/AchievementManager.h"
#include "game/shop/missions/MissionManager.h"
#include "game/stage_events/camera/CameraManager.h"
#include "game/stage_events/camera/ShakeConfig.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/telemetry/W86Logger.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/GlobalUI.h"
#include "services/Services.h"
#include "services/game_service/GameService.h"

namespace {
constexpr int k_FrameRate = 60;
constexpr auto k_DungeonScene = "OstrelIsland";

// Both start routines call this once, after the units are loaded and before BuildingManager is
// initialised.
void AddCollectionEffects() {
    for (const auto& [id, artifact] : Save().GetArtifacts()) artifact->AddEffect();
    for (const auto& [id, costume] : Save().costumes()) costume->AddEffect();
}

/// Walking away from the title monster counts as losing to it.
bool StartsDefeated() {
    // Readiness alone is no loss. The second flag is set by TorvanaxChallenge, so a city whose
    // challenge has not been taken up starts as usual.
    return Save().IsCurrentCityDefeated() || (Save().isTorvanaxReady() && Save().isTorvanaxSpawn());
}

// Both are needed: a player who finished the first tutorial but not the first upgrade still gets
// StartWithTutorial.
bool KnowsTheBasics() {
    return Save().IsFinishedTutorial(MetaData::k_TutorialID_First) &&
           Save().IsFinishedTutorial(MetaData::k_TutorialID_FirstUpgrade);
}

/// The city's music comes with the scene rather than with its first wave, which a welcome back or a reward on entry
/// holds off for as long as it stands.
void StartCityMusic() {
    SoundManager::StopAllMusic();
    CommonSoundManager::Instance().bgmController->PlayBgm(MetaData::k_AssetBundle_Bgm_Wave, SameClipPlayType::Skip);
}

// The last link of the reward chain, so the enemy waits until the player has been through the
// rewards.
void SpawnFirstEnemy() {
    TutorialManager::Instance().OnEnterCityComplete();
    TutorialManager::Instance().OnChangeStage();
    MonsterSpawner::Instance().Spawn();
}

void FollowDefeatedStart() {
    TutorialManager::Instance().TriggerHeroTutorial();
    InGameManager::TriggerDefeatTutorial();
    TutorialManager::Instance().TriggerTimeTravelTutorial();
    // Time does not run out on this visit, so the ad that OnTimeOver would ask for is requested
    // here.
    Events().onRequestAD.Raise(AdsType::DefenseFailureReward);
}

/// The tutorial brings on the first enemy itself.
void StartWithTutorial() {
    SoundManager::StopAllMusic();
    CommonSoundManager::Instance().bgmController->PlayBgm(MetaData::k_AssetBundle_Bgm_Tutorial, SameClipPlayType::Skip);
    // Without a sign-in there is no cloud save to open, and the tutorial simply goes on with the
    // local one.
    if (Services::Instance().gameService->isSignedIn()) {
        CloudSave::Instance().OpenSavedGame(CloudSave::ActionType::FirstLoad);
    }
}

// Cuts the time down to the player's own calendar day. 23:50 and 00:10 are twenty minutes apart
// but fall on two days.
DateTime LocalDate(DateTime time) {
    return time.ToLocalTime().date();
}
}  // namespace

Routine InGameManager::StartCoro() {
    Time::SetTargetFrameRate(k_FrameRate);
    // A scene changed from the headquarters left these off.
    Input::SetDetectsUi(true);
    Input::SetPicksWorld(true);
    Time::SetScale(1);
    SceneLoader::Instance().FadeIn();
    MainCanvasManager::Instance().LoadStart();
    GlobalUI::Instance().HideCommonLoadingUI();
    // The save and the tables are used from here on, so nothing below may move above this wait.
    co_await GameBase::Instance().StartGame();

    AchievementManager::Instance().Init();
    Save().tapDps = 0;
    // No city may be current yet, since SetCurrentCity runs later, in StartCityCoro.
    if (const auto city = Save().currentCity()) city->ValidateMissions();
    if (Dungeon::isDungeon) {
        co_await StartDungeonCoro();
    } else {
        co_await StartCityCoro();
    }
}

Routine InGameManager::StartCityCoro() {
    MissionManager::Instance().Init();
    // Comes before the loading because it settles which city is current and makes sure the save
    // has an entry for it, which the later steps read.
    const std::string cityID = SetCurrentCity();
    BattlePresence::OnCityBattleStart(cityID);
    W86Logger::SetUID(Save().uid());
    W86Logger::Log({{"event", "start city"}, {"cityID", cityID}});
    co_await LoadCityScene(cityID);
    co_await BuildingManager::Instance().LoadUnits();

    AddCollectionEffects();
    TutorialManager::Instance().Init();
    BuildingManager::Instance().Init();
    CameraManager::Instance().Init();
    MainCanvasManager::Instance().Init();
    co_await UpdateHero(Save().GetCityHero(cityID));

    AdjustScalePerBuilding();
    // A boost that is still running is applied again, now that the units and the hero are there.
    if (Boost::level() > 0) Boost::Apply();
    if (AssetBundleLoader::IsAssetBundleDownProgressing()) MainCanvasManager::Instance().ShowBackgroundDownload();
    if (StartsDefeated()) {
        co_await StartDefeatedCoro();
    } else if (KnowsTheBasics()) {
        StartCityMusic();
        // Returns without waiting for the player. CompleteStart below can run while a popup or the
        // time request is still open, and the enemy follows through the callback.
        OfferRewardsThen(SpawnFirstEnemy);
    } else {
        StartWithTutorial();
    }

    CompleteStart();
    LoadAutoClick();
    // At most one of the two follow-ups opens per start, and time travel goes first.
    if (Save().timeTravelRewardTimeShard > 0) {
        AfterTimeTravel();
    } else if (Dungeon::isAfterDungeon) {
        AfterDungeon();
    }
    OfferwallManager::RequestPlacementEnterCity(cityID);
}

/// The game holds one city's pictures at a time: a city other than the first brings its own bundle, which goes when
/// this scene does.
Routine InGameManager::LoadCityScene(std::string cityID) {
    // Bundles are named by the lower-case city id. An empty hash means there is none under that
    // name, and the scene is added directly.
    if (const std::string bundle = ToLower(cityID); !AssetBundleLoader::GetAssetBundleHash(bundle).empty()) {
        m_CityBundle = bundle;
        co_await AssetBundleLoader::LoadAssetBundle(bundle);
    }
    co_await SceneLoader::AddScene(std::move(cityID));
}

Routine InGameManager::StartDefeatedCoro() {
    SoundManager::StopAllMusic();
    // The spawn is waited for, unlike in SpawnFirstEnemy, because the lines after it need the
    // monster to be there.
    if (Save().isTorvanaxReady()) {
        co_await MonsterSpawner::Instance().SpawnTorvanaxCoro();
    } else {
        co_await MonsterSpawner::Instance().SpawnCoro();
    }
    Monster::Instance().damageable->SetInvulnerable(true);
    TimeManager::Instance().PauseBuildingUnit();
    // Needed when the player walked away from Torvanax: StartsDefeated was true then, but the city
    // itself may not be marked as lost yet.
    Save().SetDefeat(true);
    GroundManager::Instance().ChangeFireEffect(true);
    MainCanvasManager::Instance().ShowDefeatUI();
    // The enemy already stands here, so the chain ends in tutorials and an ad request rather than
    // a spawn.
    OfferRewardsThen(FollowDefeatedStart);
}

Routine InGameManager::StartDungeonCoro() {
    const auto dungeonSave = Save().AddDungeon(Dungeon::dungeonID);
    // The rules of the dungeon's own city apply, while the scene loaded below is the same for all
    // dungeons.
    Save().SetCurrentCityID(Dungeon::data().cityID);
    co_await LoadCityScene(k_DungeonScene);
    co_await BuildingManager::Instance().LoadUnits();

    AddCollectionEffects();
    BuildingManager::Instance().Init();
    CameraManager::Instance().Init();
    MainCanvasManager::Instance().Init();
    // The hero comes from the dungeon's save entry, not from the city's choice of hero.
    co_await UpdateHero(dungeonSave->heroID);

    AdjustScalePerBuilding();
    MainCanvasManager::Instance().UpdateDungeonBuffIcons(false);
    if (!dungeonSave->buffIDList.empty()) Dungeon::ApplyBuffs();
    SoundManager::StopAllMusic();
    // The ticket is taken only after scene, units and hero are loaded, so a start broken off
    // during loading costs none. It also resets the monster index that the spawn below relies on.
    SetDungeonStartValues();
    co_await MonsterSpawner::Instance().SpawnMonsterCoro_Dungeon();
    CompleteStart();
}

void InGameManager::AfterDungeon() {
    // Cleared first, so that the next city start does not open the headquarters again.
    Dungeon::isAfterDungeon = false;
    HQManager::Instance().Open();
    HQPopupManager::Instance().OpenMovieDungeonPopup();
    if (Dungeon::gainCostume) TutorialManager::Instance().Trigger(MetaData::k_TutorialTriggerType_Costume, 0);
}

std::string InGameManager::SetCurrentCity() {
    // The id names a scene, so it has to be one of the table's.
    const auto& cities = GameData::Instance().cities;
    // The requested city wins if the table knows it, then the current one, then the first in the
    // table. The last step needs a table that is not empty.
    std::string cityID = cities.contains(Save().nextCityID) ? Save().nextCityID : Save().currentCityID();
    if (!cities.contains(cityID)) cityID = cities.begin()->first;

    Save().SetCurrentCityID(cityID);
    if (!Save().ContainsCity(cityID)) Save().AddCity(cityID);
    // ContainsBuilding is given no city, so the current city has to be set and added before this
    // line.
    if (!Save().ContainsBuilding(MetaData::k_BuildingID_Main)) Save().AddBuilding(MetaData::k_BuildingID_Main, 1, 0);
    Save().SaveCore();
    Save().SaveCities();
    return cityID;
}

void InGameManager::CompleteStart() {
    MainCanvasManager::Instance().LoadComplete();
    // Goes through the buildings in the save, so the current city must have its entry by now.
    for (const auto& [id, building] : Save().currentCity()->buildings) shakeConfig->EnableShakeForBuilding(id);
    onCompleteStart.Raise();
    // Set last, so listeners to onCompleteStart run while the scene does not yet count as started.
    m_IsStarted = true;
}

Routine InGameManager::UpdateHero(std::string heroID) {
    // The icon changes at once and follows the id alone, even if CityManager then puts no hero on
    // the stage.
    MainCanvasManager::Instance().UpdateHeroIcon(heroID);
    co_await CityManager::Instance().LoadNewHero(heroID);
}

// Each step gets the next as its callback, so the two popups cannot overlap and the final step
// runs last.
void InGameManager::OfferRewardsThen(Callback next) {
    ReceiveLoginBonus({this, [this, next] { ReceiveAbsentIncome(next); }});
}

// Each path calls onComplete once, except when the scene is gone before the time arrives.
// Forgetting it on a new path would leave the city without its first enemy.
void InGameManager::ReceiveLoginBonus(Callback onComplete) {
    const DateTime lastStampDate = LocalDate(Save().loginBonus().lastStampTime);
    if (startTime && LocalDate(*startTime) < lastStampDate) return onComplete();

    TimeManager::Instance().PauseAll();
    GlobalUI::Instance().ShowCommonLoadingUI();
    // The spinner outlives the scene, so the answer must not depend on the scene's being there.
    TimeUtils::TryGetNetworkUtcTimeAsync(
        [battle = Ref<InGameManager>(this), lastStampDate, onComplete](std::optional<DateTime> now) {
            // Hidden before the check for the battle, or the spinner would stay on screen after a
            // change of scene.
            GlobalUI::Instance().HideCommonLoadingUI();
            if (!battle) return;
            // Lifts the pause of the request before the popup sets its own, so each pause has its
            // matching resume on both ways out.
            TimeManager::Instance().ResumeAll();
            if (now) startTime = now;
            // Due once per local day: a stamp from yesterday at 23:50 allows a bonus at 00:10, one
            // from this morning does not. Without a network time the bonus is passed over and the
            // game goes on.
            if (!now || lastStampDate >= LocalDate(*now)) return onComplete();

            TimeManager::Instance().PauseAll();
            InGamePopupManager::Instance().OpenLoginBonusPopup({}, [onComplete] {
                TimeManager::Instance().ResumeAll();
                onComplete();
            });
        });
}

void InGameManager::LoadAutoClick() {
    if (BuffAutoClick::enabled) return;
    const auto resume = [](std::optional<DateTime> now) {
        if (!now) return;
        // Measured against network time rather than the device clock. With 90 seconds left the
        // buff runs for 90; a finish time in the past gives a negative number and no buff.
        const auto remaining = static_cast<float>((Save().daily().autoClick().finishTime - *now).totalSeconds());
        if (remaining > 0) BuffManager::Instance().AddBuff(std::make_unique<BuffAutoClick>(remaining, true));
    };
    TimeUtils::TryGetNetworkUtcTimeAsync({this, resume});
}
