/*
 * Handles what moves the player's progress on outside the fighting: cities opened by level, income
 * earned while away, and time travel. Absent income is either paid at once or offered in a popup
 * with the game paused, and both ways end in AbsentIncomeSub. Time travel pays its shards, resets
 * and saves the game, then reloads the battle scene; the AfterTimeTravel part welcomes the player
 * at the headquarters.
 */
#include "game/ads/AdsController.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/app/SceneLoader.h"
#include "game/battle/InGameManager.h"
#include "game/city/hq/HQManager.h"
#include "game/city/hq/HQPopupManager.h"
#include "game/city/worldmap/CityListPanel.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/core/TimeManager.h"
#include "game/hud/UIEffectManager.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "game/state/SaveData.h"
#include "game/state/StatisticsManager.h"
#include "game/tables/GameData.h"
#include "game/telemetry/AttributionManager.h"
#include "game/telemetry/LogLines.h"
#include "game/telemetry/W86Logger.h"
#include "game/tutorial/DialogueManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/GlobalUI.h"
#include "game/ui/widgets/AnimationEventCallback.h"

namespace {
constexpr int k_AdMultiplier = 2;

void LogAbsentIncome(bool viewedAd) {
    W86Logger::Log({{"ad_type", "absent"}, {"ad_view", viewedAd ? "yes" : "no"}, {"cityid", Save().currentCityID()}});
}
}  // namespace

void InGameManager::OnLevelUp() {
    // Goes through all cities rather than just those of the new level, so a jump of several levels
    // misses none. An openLevel below 1 never opens a city this way.
    for (const auto& [id, city] : GameData::Instance().cities) {
        const bool isReached = city->openLevel >= 1 && city->openLevel <= Save().level();
        if (isReached && city->use && !Save().ContainsCity(id)) AddCity(id);
    }
    W86Logger::Log(LevelUpLogLine{Save().level()});
}

// A city that is already owned isn't added again, but it is still made ready for dispatch and
// selected.
void InGameManager::AddCity(std::string_view cityID) {
    if (!Save().ContainsCity(cityID)) Save().AddCity(cityID);
    Save().GetCity(cityID)->ChangePhase(CitySave::Phase::CanDispatch);
    HQManager::Instance().SelectCity(std::string(cityID));
    Save().SaveCities();
}

// Each path runs the callback in the end, even when there is nothing to pay, so the caller's
// sequence can go on.
void InGameManager::ReceiveAbsentIncome(Callback callback) {
    // An offer that is open, or still on its way to the screen, covers this absence too, at the sum it shows.
    if (m_IsOfferingIncome) return callback();
    const auto city = Save().currentCity();
    m_AbsentIncome = city->absentIncome();
    if (m_AbsentIncome == 0) return callback();
    // A short absence is paid without a popup or flying coins, and the game isn't paused.
    if (city->absentTimeSpan().totalSeconds() <= GameData::Constant(MetaData::k_ConstantID_AbsentIncomeShowPopupSec)) {
        AbsentIncomeSub(m_AbsentIncome, true, callback);
        return LogAbsentIncome(false);
    }
    // From here on, every way out of the offer must reach CollectAbsentIncome, which alone clears
    // this flag and resumes the game.
    m_IsOfferingIncome = true;
    TimeManager::Instance().PauseAll();
    AppOpenAdManager::Instance().ShowOpenAds();
    InGamePopupManager::Instance().OpenAbsentIncomePopup(
        m_AbsentIncome, {this, [this, callback] { CollectAbsentIncome(false, callback); }},
        {this, [this, callback] { OfferDoubledIncome(callback); }});
}

void InGameManager::OfferDoubledIncome(const Callback& callback) {
    const auto showReward = [this, callback](AdsResult result) {
        // A finished ad turns 500 into 1000. Any other result leaves the sum as it was, and it is
        // still paid.
        if (result == AdsResult::Finished) m_AbsentIncome *= k_AdMultiplier;
        // However the reward's popup closes, it pays once.
        const Callback collect{this, [this, callback, isPaid = std::make_shared<bool>(false)] {
                                   // The flag is shared because the callback is handed over twice;
                                   // a plain bool would be copied with each one, and both could
                                   // pay.
                                   if (!std::exchange(*isPaid, true)) CollectAbsentIncome(true, callback);
                               }};
        InGamePopupManager::Instance().OpenAdRewardPopup(
            ToGameText(MetaData::k_TextID_AbsentIncomePopup_Title), ToGameText("UfoPopup_CollectDescription"),
            ToGameText("UfoPopup_Collect"), "Coin", m_AbsentIncome.ToString(), collect, collect);
    };
    adsController->Show(AdsType::ComBack, {this, showReward}, {{AdViewLog::Reward::CategoryCoin, "coin"}});
}

void InGameManager::CollectAbsentIncome(bool viewedAd, const Callback& callback) {
    m_IsOfferingIncome = false;
    TimeManager::Instance().ResumeAll();
    AbsentIncomeSub(m_AbsentIncome, false, callback);
    LogAbsentIncome(viewedAd);
}

void InGameManager::AbsentIncomeSub(NumberSet coin, bool isSilent, const Callback& callback) {
    // Flying coins move the counter themselves when they land.
    if (!isSilent) UIEffectManager::Instance().StartCoinAbsorb(Vec2(0), coin, {});
    Save().IncreaseCoin(coin, !isSilent, "Absent");
    // Absence is counted from the last action, so moving it on keeps this income from being paid
    // twice. It comes before the saves, so that the coins and the new time are stored together.
    Save().currentCity()->UpdateActionTime();
    Save().SaveCore();
    Save().SaveCities();
    callback();
}

bool InGameManager::CanTimeTravel() const {
    // The flag blocks a second trip while the effect of the first is still playing.
    return !m_IsTimeTraveling && !Save().ignoreSave;
}

void InGameManager::StartNormalTimeTravel() {
    if (!CanTimeTravel()) return;
    TimeTravel_ResetAndEffect(Save().TimeShardRewardByTimeTravel());
}

void InGameManager::StartBoostTimeTravel() {
    const int64_t cost = GameData::ConstantInt(MetaData::k_ConstantID_TimeTravelBoostCost);
    // The wallet takes what there is without complaint, so a stale offer would get the trip for less.
    if (!CanTimeTravel() || Save().rodad() < cost) return;
    Save().DecreaseRodad(cost, false, "time_travel");
    // The reward is worked out as an argument, before the reset changes the save. With a
    // multiplier of 3, 40 shards become 120.
    TimeTravel_ResetAndEffect(Save().TimeShardRewardByTimeTravel() *
                              GameData::ConstantInt(MetaData::k_ConstantID_TimeTravelBoostMultiply));
}

// Order matters: the shards are granted and the event is raised while the old run still stands,
// then the statistics and the save are reset. SaveAll comes last, so that the stored state has
// both the reward and the reset.
void InGameManager::TimeTravel_ResetAndEffect(int64_t shards) {
    m_IsTimeTraveling = true;
    Save().timeTravelRewardTimeShard = shards;
    Save().IncreaseTimeShard(shards);
    Save().ClearUseTimeOption(MetaData::k_PlayerTimeOptions_CloudTiptime);
    Events().onTimeTravel.Raise();
    StatisticsManager::Instance().IncreaseStatistics(MetaData::k_Statistics_TimeTravel, 1);
    StatisticsManager::Instance().ResetByTimeTravel();
    Save().ResetByTimeTravel();
    Save().SaveAll();
    // The old battle stays on screen for a moment, and must not earn or win anything for the new world.
    TimeManager::Instance().PauseAll();

    SceneObject& effect = *GlobalUI::Instance().timeTravelObject;
    // Set before the object is activated, so the animation can't reach its event without it. The
    // scene changes only when that event fires.
    effect.Get<AnimationEventCallback>()->SetCallback({&SceneLoader::Instance(), &SceneLoader::GotoInGameInstantly});
    effect.SetActive(true);
}

void InGameManager::AfterTimeTravel() {
    ShowAfterTimeTravel(true);
}

// Shows the same sequence without reporting a rebirth to attribution.
void InGameManager::TestAfterTimeTravel() {
    ShowAfterTimeTravel(false);
}

void InGameManager::ShowAfterTimeTravel(bool isNewRun) {
    HQManager::Instance().ShowHQ(true);
    // The city list stays closed during the dialogue and opens once the reward popup has been
    // requested.
    HQManager::Instance().cityListPanel->SetClosedCityListUI();
    if (isNewRun) AttributionManager::SendEvent(AttributionManager::EventToken::Rebirth);
    DialogueManager& dialogues = DialogueManager::Instance();
    dialogues.AddDialogueWithID(dialogues.dialogueID_TimeTravelEnd,
                                {this, [this] {
                                     OpenAfterTimeTravelPopup();
                                     HQManager::Instance().cityListPanel->SetOpenCityListUI();
                                 }});
}

void InGameManager::OpenAfterTimeTravelPopup() {
    // The reward shows at the headquarters, which the back key may have closed while the operator spoke; a hidden one
    // is no place to find its popups in.
    if (HQManager& hq = HQManager::Instance(); !hq.isShown()) hq.ShowHQ(true);
    // The tutorial trigger is handed to the popup instead of being fired here, so the popup
    // decides when it runs.
    HQPopupManager::Instance().OpenAfterTimeTravelPopup(
        [] { TutorialManager::Instance().Trigger(MetaData::k_TutorialTriggerType_TimeTravelFinish); });
}
