/*
 * Runs the stage as a chain of callbacks and coroutines: the dialogue leads to the countdown, the
 * countdown's animation event to StartGame, and that starts a clock and two spawn loops side by
 * side. Saucers report taps through callbacks that raise two counters. When the clock runs out,
 * FinishStage sets m_Finished, which freezes the counters, and the finish panel turns them into a
 * reward. An ad that finishes pays for the same counters again. The clock and the spawn loops both
 * read the pause from TimeManager.
 */
#include "game/stage_events/ufo/BrazilManager.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/os/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/View.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/app/SceneLoader.h"
#include "game/app/bundles/AssetBundleLoader.h"
#include "game/audio/SoundManager.h"
#include "game/core/CanvasUtils.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/platform/MainThreadActions.h"
#include "game/stage_events/camera/CameraManager.h"
#include "game/stage_events/ufo/BrazilExitPopup.h"
#include "game/stage_events/ufo/UFO.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tables/SpriteDictionary.h"
#include "game/telemetry/AnalyticsLogManager.h"
#include "game/telemetry/records/BattleLogs.h"
#include "game/tutorial/Dialogue.h"
#include "game/ui/GlobalUI.h"
#include "game/ui/PopupController.h"
#include "game/ui/widgets/AnimationEventCallback.h"

DEFINE_COMPONENT(BrazilManager)

namespace {
constexpr int k_FrameRate = 60;
constexpr float k_TimerStartDelay = 0.5f;
constexpr float k_TimerStep = 0.1f;
constexpr float k_BigCountdownSeconds = 6;
constexpr float k_MusicFadeOutSeconds = 0.5f;
constexpr auto k_DungeonType = "ufo_event";
constexpr auto k_BgmClipName = "Bgm_UFO";
constexpr auto k_TextID_DoubleTitle = "AbsentIncomePopup_Double_Btn";

bool IsSaveLoaded() {
    // The instance is checked first, so that Save() is not called when there is none.
    return SaveData::hasInstance() && Save().isLoaded();
}

/// A constant that the sheet may lack, as a whole number.
int ConstantOrZero(std::string_view key) {
    // A missing key gives 0, so the reward it scales drops out instead of failing the payout. A
    // fraction is cut off: 2.9 becomes 2.
    const auto& constants = GameData::Instance().constants;
    const auto found = constants.find(key);
    return found == constants.end() ? 0 : static_cast<int>(found->second);
}

/// Tenths of a second, so that a long stage does not drift from its whole seconds.
float StepDown(float seconds) {
    // Rounding at each step removes the float error before it can add up: 30 gives 29.9, then
    // 29.8, and 0.1 gives exactly 0, which ends the clock's loop.
    return std::round((seconds - k_TimerStep) * 10) / 10;
}

bool IsBattlePaused() {
    return TimeManager::Instance().isPausedBuildingUnit();
}
}  // namespace

BrazilManager::Reward BrazilManager::RewardFor(int normalHits, int specialHits, const NumberSet& totalCityDps,
                                               int specialUfoCoin, int specialUfoRodad) {
    // With 12 normal hits, 3 special ones, a coin weight of 5 and a rodad rate of 2, the weighted
    // hits are 12 + 3 * 5 = 27, so the coins are 27 times the DPS and the rodad is 6. The counts
    // are widened before multiplying, so the product is not confined to an int.
    const int64_t weightedHits = int64_t{normalHits} + int64_t{specialHits} * specialUfoCoin;
    return {totalCityDps * NumberSet(weightedHits), int64_t{specialHits} * specialUfoRodad};
}

bool BrazilManager::ShowsBigCountdown(float remainTime) {
    // At 5.0 the next step is 4.9 and the floor falls from 5 to 4, so it shows; at 4.9 the floor
    // stays 4 and it does not. 6.0 fails the first test, so the figures run from 5 down to 1.
    return remainTime < k_BigCountdownSeconds && std::floor(remainTime) != std::floor(StepDown(remainTime));
}

void BrazilManager::DisableAllUFOs() {
    // Disable runs none of the saucers' callbacks, so clearing the scene adds no hits.
    for (const Ref<UFO>& ufo : World::FindAll<UFO>()) ufo->Disable();
}

void BrazilManager::OnCreated() {
    MainThreadActions::Make(Object());
    if (adsController) adsController->Init();
}

void BrazilManager::OnEnabled() {
    Input::On().onTouchStart.Add(this, &BrazilManager::OnTouchStart);
}

void BrazilManager::OnDisabled() {
    Input::On().onTouchStart.Remove(this, &BrazilManager::OnTouchStart);
    SoundManager::StopAll();
}

void BrazilManager::OnStarted() {
    Time::SetTargetFrameRate(k_FrameRate);
    // The world map that leads here left the world unpickable.
    Input::SetDetectsUi(true);
    Input::SetPicksWorld(true);
    pauseButton->onClick.Add(this, &BrazilManager::OnClickPauseButton);
    finishOkButton->onClick.Add(this, &BrazilManager::OnClickFinishOK);
    finishAdButton->onClick.Add(this, &BrazilManager::OnClickFinishAd);
    exitPopup->popupController()->Init();
    SceneLoader::Instance().FadeIn();

    // Fills the display for the dialogue and countdown; TimerCoro sets the time again when the
    // clock really starts.
    m_RemainTime = stageTime;
    timeText->SetText(FormatNumber(m_RemainTime, 1));
    timeSlider->SetValue(1);
    remainTimeText->SetActive(false);
    remainTimeText2->SetActive(false);

    // The ad is requested at the start of the stage, although its button is offered only at the
    // finish.
    Events().onRequestAD.Raise(AdsType::EventStage);
    // Silence has to come before the music routine, or it could cut off the music just started.
    SoundManager::StopAll();
    // The stage's music comes with it, not after its opening words and countdown, which would stand in silence.
    StartRoutine(PlayMusicCoro());
    OpenStartDialogue();
}

void BrazilManager::OpenStartDialogue() {
    // A scene started on its own has no tables, and goes straight to the countdown.
    if (!GameData::Instance().isLoaded()) return StartCountDown();
    const auto row = GameData::Instance().dialogues.GetOrDefault(startDialogueID);
    if (!row) {
        // The stage goes on without its opening words, but the slip in the content is reported.
        StartCountDown();
        // Thrown last, because nothing after a throw would run and the countdown has to be under
        // way by then.
        throw std::runtime_error(fmt::format("the dialogue sheet has no row \"{}\"", startDialogueID));
    }
    // The countdown hangs on the dialogue's last callback, so the game waits until the dialogue
    // reports back.
    dialogue->Open({.dialogueID = row->dialogueID,
                    .face = npcSpriteDictionary->GetSprite(row->talkerImage),
                    .msg = row->msg(),
                    .talkerName = row->talkerName(),
                    .autoCloseSec = row->autoCloseSec,
                    .forceTimeSec = row->forceDialogueSec,
                    .useTimePause = row->useTimePause,
                    .speed = row->speed},
                   nullptr, {this, &BrazilManager::StartCountDown});
}

void BrazilManager::StartCountDown() {
    countDownAnimator->SetActive(true);
    countDownCompleteEvent->SetCallback({this, &BrazilManager::StartGame});
}

void BrazilManager::StartGame() {
    // Both the animation event and the StartGame action lead here. A second run would add another
    // clock and another pair of spawn loops, so it returns at once.
    if (std::exchange(m_Started, true)) return;
    AnalyticsLogManager::SendLog<UserDungeonStartLog>([](UserDungeonStartLog& log) {
        log.dungeonstarttype = "dungeon";
        log.dungeontype = k_DungeonType;
    });
    StartRoutine(TimerCoro());
    // These handles are kept so that FinishStage can stop both loops, even in the middle of a
    // wait. The clock needs no handle here, as it ends by itself.
    m_SpawnRoutine = StartRoutine(SpawnCoro(false));
    m_SpecialSpawnRoutine = StartRoutine(SpawnCoro(true));
    if (useStageShake && !stageShakeName.empty() && CameraManager::hasInstance())
        CameraManager::Instance().ShakeByName(stageShakeName);
}

Routine BrazilManager::PlayMusicCoro() {
    // A clip already held skips the loading. Otherwise it is taken out of the bundle before the
    // bundle is unloaded, and m_BgmClip holds it from then on.
    if (!m_BgmClip) {
        co_await AssetBundleLoader::LoadAssetBundle(MetaData::k_BgmAssetBundleFileName);
        m_BgmClip = AssetBundleLoader::LoadAsset<SoundClip>(MetaData::k_BgmAssetBundleFileName, k_BgmClipName);
        AssetBundleLoader::UnloadLoadedAssetbundle(MetaData::k_BgmAssetBundleFileName);
    }
    SoundManager::PlayMusic(m_BgmClip, volume, true, false, 0, k_MusicFadeOutSeconds, SameClipPlayType::MultiPlay);
}

Routine BrazilManager::TimerCoro() {
    co_await Seconds(k_TimerStartDelay);
    m_RemainTime = stageTime;
    // Time is counted in steps, so 30 seconds are 300 rounds. A stageTime of 0 skips the loop, and
    // with it the division for the slider, and goes straight to the finish.
    while (m_RemainTime > 0) {
        // The pause menu holds the clock: no time passes for the stage.
        while (IsBattlePaused()) co_await NextFrame();
        timeText->SetText(FormatNumber(m_RemainTime, 1));
        timeSlider->SetValue(m_RemainTime / stageTime);
        if (ShowsBigCountdown(m_RemainTime)) {
            // The time is a whole number whenever this branch runs, so no decimals are lost. The
            // text stays up until the next whole second replaces it.
            const std::string seconds = FormatNumber(m_RemainTime, 0);
            for (const Ref<Text>& text : {remainTimeText, remainTimeText2}) {
                text->SetActive(true);
                text->SetText(seconds);
            }
            remainTimeAnimator->SetTrigger(MetaData::k_Hash_Active);
        }
        // A pause that begins during this wait is noticed at the top of the next round, so the
        // tenth already under way is still taken off.
        co_await Seconds(k_TimerStep);
        m_RemainTime = StepDown(m_RemainTime);
    }
    timeText->SetText("0.00");
    timeSlider->SetValue(0);
    remainTimeText->SetActive(false);
    remainTimeText2->SetActive(false);
    FinishStage();
}

Routine BrazilManager::SpawnCoro(bool isSpecial) {
    // Prefab, flight and period are read once, so changing the fields later does not affect a loop
    // that is already running.
    const Asset<Template> prefab = isSpecial ? specialUfoPrefab : ufoPrefab;
    const Flight flight =
        isSpecial ? Flight{specialUfoDuration, specialUfoSpeed, specialUfoStopPeriod, specialUfoStopDuration}
                  : Flight{duration, speed, stopPeriod, stopDuration};
    const int burst = isSpecial ? specialUfoStartBurstCount : startBurstCount;
    const float period = isSpecial ? specialUfoSpawnPeriod : ufoSpawnPeriod;
    // The burst goes out in one go, and the first single saucer follows a full period later. The
    // period has to be above zero, since the wait below is the loop's only suspension.
    for (int i = 0; i < burst; ++i) SpawnUFO(prefab, flight, isSpecial);
    while (!m_Finished) {
        // Saucers sent during a pause would stand waiting for the resume, all of them easy to hit.
        for (double waited = 0; waited < period;) {
            co_await NextFrame();
            if (!IsBattlePaused()) waited += Time::Delta();
        }
        // The stage may have finished during the wait; without this second check a saucer could
        // appear after the others were cleared away.
        if (!m_Finished) SpawnUFO(prefab, flight, isSpecial);
    }
}

void BrazilManager::SpawnUFO(const Asset<Template>& prefab, Flight flight, bool isSpecial) {
    const Ref<SceneObject> copy = Instantiate(prefab, &Object());
    copy->SetActive(true);
    const Callback onTouch = isSpecial ? Callback{this, &BrazilManager::OnTouchDownSpecialUFO}
                                       : Callback{this, &BrazilManager::OnTouchDownUFO};
    // Goes in as the deactivation callback, so a saucer that has flown off removes its own copy.
    // The reference is tested because the copy may be gone by then.
    const Callback destroy([copy] {
        if (copy) copy->Destroy();
    });
    copy->Get<UFO>()->Spawn(flight.duration, flight.speed, flight.stopPeriod, flight.stopDuration, boundary, {},
                            destroy, onTouch);
}

void BrazilManager::OnTouchDownUFO() {
    CountHit(m_NormalUFOCount, ufoCountText);
}

void BrazilManager::OnTouchDownSpecialUFO() {
    CountHit(m_SpecialUFOCount, specialUfoCountText);
}

void BrazilManager::CountHit(int& count, const Ref<Text>& countText) {
    // Taps after the finish must not change the counts, because the ad's second payout reads them
    // again.
    if (m_Finished) return;
    ++count;
    countText->SetText(FormatNumber(count));
}

void BrazilManager::OnTouchStart(const Gesture& gesture) {
    TapEffect(gesture);
}

void BrazilManager::TapEffect(const Gesture& gesture) {
    // The touch goes from screen to world to canvas, then shifts by a random offset of up to
    // tapEffectRandomRange.
    const Vec2 world = camera->ScreenToWorld(gesture.position);
    const Vec2 scatter = Random::Decoration().InsideUnitCircle() * tapEffectRandomRange;
    const Vec2 anchored = CanvasUtils::WorldToCanvasPosition(*canvas, *camera, world) + scatter;
    // Half the view is added because the canvas position is measured from the centre: in a 1080 by
    // 1920 view, (0, 0) becomes (540, 960). If the pool gives no object, the tap just has no
    // effect.
    if (const Ref<SceneObject> effect = uiEffectPool->GetObject(tapEffectPrefab->name))
        effect->SetPosition(View::size() / 2.0f + anchored);
}

void BrazilManager::FinishStage() {
    // The flag comes first, to close the counters, and the spawn loops stop before the saucers are
    // cleared, so that none is added behind the sweep.
    m_Finished = true;
    m_SpawnRoutine.Stop();
    m_SpecialSpawnRoutine.Stop();
    DisableAllUFOs();
    ShowFinishUI();
    if (CameraManager::hasInstance()) CameraManager::Instance().StopShake();
    AnalyticsLogManager::SendLog<UserDungeonEndLog>([this](UserDungeonEndLog& log) {
        log.dungeonresult = "1";
        log.dungeontype = k_DungeonType;
        // Logs the configured length, not a measured one, so time spent in the pause menu is not
        // included.
        log.elapsedtime = static_cast<int64_t>(stageTime);
        log.recordarray = {{"normal_ufo_cnt", m_NormalUFOCount}, {"special_ufo_cnt", m_SpecialUFOCount}};
    });
}

void BrazilManager::ShowFinishUI() {
    if (IsSaveLoaded()) {
        // The clear flag is set ahead of GiveReward, so it is already in place when that saves.
        // Without a loaded save nothing is paid, but the panel still opens and lets the player
        // leave.
        Save().specialStage().clear = true;
        m_Reward = GiveReward();
        ShowReward(m_Reward, 1);
    }
    finish->SetActive(true);
    SetAdButtonUsable(true);
}

BrazilManager::Reward BrazilManager::GiveReward() {
    // Worked out anew on each call from the frozen hit counts and the DPS of the moment, then
    // added and saved straight away.
    const Reward reward = RewardFor(m_NormalUFOCount, m_SpecialUFOCount, Save().totalCityDps(),
                                    ConstantOrZero(MetaData::k_ConstantID_SpecialUfoCoin),
                                    ConstantOrZero(MetaData::k_ConstantID_SpecialUfoRodad));
    Save().IncreaseCoin(reward.coin, false, k_DungeonType);
    Save().IncreaseRodad(reward.rodad, 0, false);
    Save().SaveCore();
    return reward;
}

void BrazilManager::ShowReward(const Reward& reward, int times) {
    coinRewardText->SetText((reward.coin * NumberSet(times)).ToString());
    rodadRewardText->SetText(std::to_string(reward.rodad * times));
}

void BrazilManager::SetAdButtonUsable(bool usable) {
    finishAdButton->SetInteractable(usable);
    finishAdButtonLid->SetActive(!usable);
}

void BrazilManager::OnClickFinishAd() {
    // Locked before the ad starts, so a second tap cannot ask for another. OnAdResult unlocks it
    // only when the ad did not finish, which limits the bonus to one.
    SetAdButtonUsable(false);
    adsController->Show(AdsType::EventStage, {this, &BrazilManager::OnAdResult},
                        {{AdViewLog::Reward::CategoryCoin, "coin"}, {AdViewLog::Reward::CategoryRodad, "rodadBonus"}});
}

void BrazilManager::OnAdResult(AdsResult result) {
    if (result != AdsResult::Finished) {
        SetAdButtonUsable(true);
        GlobalUI::Instance().ShowCommonToast(ToGameText("Error"));
        return;
    }
    if (!IsSaveLoaded()) return;
    GiveReward();
    // m_Reward still holds the first payout, and the panel shows it doubled: 500 coins become
    // 1000.
    ShowReward(m_Reward, 2);
    GlobalUI::Instance().ShowCommonNoticePopup(ToGameText(k_TextID_DoubleTitle),
                                               ToGameText(MetaData::k_TextID_UfoPopup_CollectDescription),
                                               ToGameText(MetaData::k_TextID_UfoPopup_Collect));
}

void BrazilManager::OnClickFinishOK() {
    // The reward was paid when the panel opened, so leaving has nothing left to settle.
    SceneLoader::Instance().GotoInGame();
}

void BrazilManager::OnClickPauseButton() {
    // Leaving this way bypasses FinishStage, so there is no payout, no clear flag and no end log.
    exitPopup->Enqueue({}, [] { SceneLoader::Instance().GotoInGame(); });
}

void BrazilManager::PauseGame() {
    TimeManager::Instance().PauseAll();
}

void BrazilManager::ResumeGame() {
    TimeManager::Instance().ResumeAll();
}
