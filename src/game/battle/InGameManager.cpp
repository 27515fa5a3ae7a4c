/*
 * Ties the battle scene's manager to game events, touches and the app's pause and resume.
 * OnCreated subscribes and then starts the ad and platform services, and OnStarted launches the
 * start routine. Until that has finished, touches and the absent income on resume are ignored. A
 * touch runs through OnTouchStart to ButtonEvent_CreateMainUnit, which has BuildingManager make
 * the troops and then raises onTap. Popups for heroes and card packs are routed to the
 * headquarters or the battle, whichever is shown.
 */
#include "game/battle/InGameManager.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/ads/AdRewardPopup.h"
#include "game/ads/AdsController.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/app/SceneLoader.h"
#include "game/app/bundles/AssetBundleLoader.h"
#include "game/app/loading/CommonLoadingUI.h"
#include "game/battle/flow/Boost.h"
#include "game/battle/flow/BossTimer.h"
#include "game/city/BuildingManager.h"
#include "game/city/hq/HQManager.h"
#include "game/city/hq/HQPopupManager.h"
#include "game/collections/hand/InGameKaijuCardUI.h"
#include "game/collections/packs/GainCardPackPopup.h"
#include "game/core/CanvasUtils.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/TimeManager.h"
#include "game/hud/MainCanvasManager.h"
#include "game/hud/UIEffectManager.h"
#include "game/hud/popups/AbsentIncomePopup.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "game/platform/MainThreadActions.h"
#include "game/platform/PlatformManager.h"
#include "game/shop/login/LoginBonusPopup.h"
#include "game/stage_events/camera/CameraManager.h"
#include "game/stage_events/camera/ShakeConfig.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tutorial/TutorialManager.h"

DEFINE_COMPONENT(InGameManager)

namespace {
constexpr double k_OpeningAdsWait = 3;

void ShowTapEffect(Vec2 screenPosition) {
    const Camera& camera = CameraManager::Instance().GetCamera();
    Widget& hud = MainCanvasManager::Instance().rectangle();
    // The effect is placed in canvas coordinates, so the touch goes from the screen into the world
    // and from there onto the canvas.
    const Vec2 position = CanvasUtils::WorldToCanvasPosition(hud, camera, camera.ScreenToWorld(screenPosition));
    UIEffectManager::Instance().TapEffect(position);
}
}  // namespace

float InGameManager::monsterScale() const {
    const auto buildingCount = static_cast<float>(Save().currentCity()->buildingCount());
    // With the default fields, 5 buildings give 1.5 + 0.1 * 5 = 2, and from 15 buildings on the
    // cap of 3 holds.
    return std::min(scaleAdjustMin + scaleAdjustPerBuilding * buildingCount, scaleAdjustMax);
}

int InGameManager::stagePerBoss() {
    return GameData::ConstantInt(MetaData::k_ConstantID_Sequence_StagePerBoss);
}

int InGameManager::bossPerTorvanax() {
    return GameData::ConstantInt(MetaData::k_ConstantID_Sequence_BossPerTorvanax);
}

void InGameManager::OnCreated() {
    // A boost's effects died with the last scene's stat table.
    Boost::started = false;

    BossTimer::Instance().onTimeOver.Add(this, &InGameManager::OnTimeOver);
    MainCanvasManager::Instance().revengeButton->onClick.Add(this, &InGameManager::OnRevenge);
    Events().onMonsterDieStart.Add(this, &InGameManager::OnMonsterDieStart);
    Events().onChangeStage.Add(this, &InGameManager::AdjustScalePerBuilding);
    Events().onMonsterAppearComplete.Add(this, &InGameManager::RateUs);
    Events().onBuildingBuild.Add(this, &InGameManager::EnableShakeForBuilding);
    Events().onLevelUp.Add(this, &InGameManager::OnLevelUp);
    Events().onChangeBuildingStat.Add(this, [] { Save().currentCity()->UpdateDPS(); });

    MainThreadActions::Make(Object());
    adsController->Init();
    PlatformManager::Instance().Init();
    AppOpenAdManager::Instance().LoadAd();
}

void InGameManager::OnEnabled() {
    Input::On().onTouchStart.Add(this, &InGameManager::OnTouchStart);
}

void InGameManager::OnStarted() {
    StartRoutine(StartCoro());
}

// Mirrors OnEnabled, so that a disabled manager receives no touches.
void InGameManager::OnDisabled() {
    Input::On().onTouchStart.Remove(this, &InGameManager::OnTouchStart);
}

void InGameManager::OnDestroyed() {
    // The name is empty when this city needed no bundle of its own, and then there is nothing to
    // unload.
    if (!m_CityBundle.empty()) AssetBundleLoader::UnloadLoadedAssetbundle(m_CityBundle);
}

void InGameManager::OnApplicationPause() {
    // The app can be paused at any time, also while there is no main canvas.
    if (!MainCanvasManager::hasInstance()) return;
    InGameKaijuCardUI& hand = *MainCanvasManager::Instance().kaijuCardUI;
    if (hand.IsActiveInHierarchy()) hand.CloseCardDeck(0);
}

void InGameManager::OnApplicationResume() {
    if (!m_IsStarted || Dungeon::isDungeon || IsPlayerBusy()) return;
    AbsentIncomePopup& popup = *InGamePopupManager::Instance().absentIncomePopup;
    if (popup.IsActive()) {
        // A clock set back before the city's last action would turn the open offer negative; it stays as it was.
        if (Save().currentCity()->absentTimeSpan() < TimeSpan{}) return;
        // The stored amount changes together with the popup's figure, so the two stay equal.
        m_AbsentIncome = Save().currentCity()->absentIncome();
        popup.ResetTime(m_AbsentIncome);
    } else {
        ReceiveAbsentIncome();
    }
}

// Tells whether something is open that an income offer must not interrupt. Coming back from an ad
// can itself arrive as a resume, which is why the ads controller is asked too.
bool InGameManager::IsPlayerBusy() const {
    if (HQManager::hasInstance() && HQManager::Instance().isShown()) return true;
    const InGamePopupManager& popups = InGamePopupManager::Instance();
    return popups.loginBonusPopup->IsActive() || popups.adRewardPopup->IsActive() || adsController->isShow() ||
           TutorialManager::Instance().isRunning();
}

// Once true, the answer is kept for the life of this manager. Until then the main building's save
// is looked up once, but its level and start time are read at each call: level 1 with a start time
// still at the minimum leaves touches off.
bool InGameManager::touchEnabled() {
    if (m_TouchEnabled) return true;
    if (!SaveData::hasInstance() || !Save().isLoaded()) return false;
    if (!m_MainBuildingSave) m_MainBuildingSave = Save().GetBuilding(MetaData::k_BuildingID_Main);
    m_TouchEnabled =
        m_MainBuildingSave && m_MainBuildingSave->level > 0 && m_MainBuildingSave->startTime > DateTime::MinValue();
    return m_TouchEnabled;
}

void InGameManager::OnTouchStart(const Gesture& gesture) {
    if (!m_IsStarted || !touchEnabled() || TimeManager::Instance().isPausedBuildingUnit()) return;
    // Every finger gets its effect, but only finger 0 goes on to make troops: three fingers at
    // once show three effects and make one batch at most.
    ShowTapEffect(gesture.position);
    // The dungeon's island has its own main building, which the same manager stands for.
    if (gesture.fingerIndex != 0) return;
    if (BuildingManager::hasInstance() && BuildingManager::Instance().isMainBuildingWorking()) {
        ButtonEvent_CreateMainUnit();
    }
}

void InGameManager::ButtonEvent_CreateMainUnit() {
    // The method is public, so it makes this test itself and does not lean on the one in
    // OnTouchStart. Without a building manager, onTap is not raised either.
    if (!BuildingManager::hasInstance()) return;
    BuildingManager::Instance().CreateMainUnit(unitCountPerClick);
    Events().onTap.Raise();
}

void InGameManager::EnableShakeForBuilding() {
    // The handler gets no building from the event and reads the last one from the save, so the
    // save must know the new building before onBuildingBuild is raised.
    shakeConfig->EnableShakeForBuilding(Save().lastBuildingID());
}

void InGameManager::ChangeCity(std::string cityID) {
    // The choice travels in the save, since this manager ends with its scene. It has to be there
    // before the scene change is asked for.
    Save().nextCityID = std::move(cityID);
    SceneLoader::Instance().GotoInGame();
}

void InGameManager::ExitDungeon() {
    SceneLoader::Instance().GotoInGame();
    // These flags are static and outlast the scene, so the next manager finds the dungeon over and
    // can tell that the player has just come from it.
    Dungeon::isDungeon = false;
    Dungeon::isAfterDungeon = true;
}

void InGameManager::OpenGainHeroPopup(std::string heroID, Callback callback) {
    if (HQManager::hasInstance() && HQManager::Instance().isShown()) {
        HQPopupManager::Instance().OpenGainHeroPopup(std::move(heroID), std::move(callback));
    } else {
        InGamePopupManager::Instance().OpenGainHeroPopup(std::move(heroID), std::move(callback));
    }
}

void InGameManager::OpenCardPackPopup(std::string cardPackID, Callback callback) {
    if (HQManager::hasInstance() && HQManager::Instance().isShown()) {
        HQPopupManager::Instance().OpenGainCardPackPopup(std::move(cardPackID), std::move(callback));
    } else {
        InGamePopupManager::Instance().OpenCardPackPopup(std::move(cardPackID), std::move(callback));
    }
}

void InGameManager::OpenCardPackPopup(std::string cardPackID, std::vector<RewardInfo> rewards, Callback callback) {
    if (HQManager::hasInstance() && HQManager::Instance().isShown()) {
        // The rewards go to the popup's own queue as already granted; a caller must not pass
        // rewards that are still to be paid out.
        HQPopupManager::Instance().gainCardPackPopup->EnqueueGranted(std::move(cardPackID), std::move(rewards),
                                                                     std::move(callback));
    } else {
        InGamePopupManager::Instance().cardPackPopup->EnqueueGranted(std::move(cardPackID), std::move(rewards),
                                                                     std::move(callback));
    }
}

void InGameManager::ShowOpeningAdsLoadingUI() {
    // An earlier wait has to end first, or it would hide the screen too soon: with calls at 0 and
    // 2 seconds, the first would hide it at 3 instead of 5.
    OpeningAdsLoading.Stop();
    OpeningAdsLoading = StartRoutine(OpeningAdsLoadingCoro());
}

Routine InGameManager::OpeningAdsLoadingCoro() {
    OpeningAdsLoadingUI->Show();
    co_await Seconds(k_OpeningAdsWait);
    OpeningAdsLoadingUI->Hide();
}
