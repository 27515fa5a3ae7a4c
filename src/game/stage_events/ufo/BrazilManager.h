#pragma once

#include <string>

#include "engine/audio/SoundClip.h"
#include "engine/markup/Template.h"
#include "engine/scene/Component.h"
#include "game/ads/AdsController.h"
#include "game/core/NumberSet.h"

class AnimationEventCallback;
class Animator;
class BrazilExitPopup;
class Button;
class Camera;
class Dialogue;
class ObjectPool;
class Slider;
class SpriteDictionary;
class Text;
class UFO;
class Widget;
struct Gesture;

/// The UFO event stage: after the operator's word and a countdown, saucers swarm over the bay for `stageTime`
/// seconds and every tap that brings one down counts. The end pays coins and premium currency for the hits, marks
/// the event cleared, and offers an ad that pays the same once more. The pause menu leaves without a reward.
class BrazilManager : public Component {
public:
    /// What a stage's hits are worth.
    struct Reward {
        NumberSet coin;
        int64_t rodad = 0;
    };

    float stageTime = 30;
    bool useStageShake = false;
    std::string stageShakeName;
    Ref<SpriteDictionary> npcSpriteDictionary;
    std::string startDialogueID;
    Ref<Dialogue> dialogue;
    float ufoSpawnPeriod = 1;
    Asset<Template> ufoPrefab;
    /// The flight area of every saucer.
    Rect boundary;
    int startBurstCount = 10;
    float duration = 20, speed = 3, stopPeriod = 5, stopDuration = 3;
    float specialUfoSpawnPeriod = 5;
    Asset<Template> specialUfoPrefab;
    int specialUfoStartBurstCount = 1;
    float specialUfoDuration = 20, specialUfoSpeed = 3, specialUfoStopPeriod = 5, specialUfoStopDuration = 3;
    Ref<Button> pauseButton;
    Ref<Slider> timeSlider;
    Ref<Text> timeText;
    Ref<Text> ufoCountText;
    Ref<Text> specialUfoCountText;
    Ref<Animator> countDownAnimator;
    /// Its animation's end starts the game.
    Ref<AnimationEventCallback> countDownCompleteEvent;
    Ref<SceneObject> finish;
    Ref<Text> coinRewardText;
    Ref<Text> rodadRewardText;
    Ref<Button> finishOkButton;
    Ref<Button> finishAdButton;
    /// Covers the ad button while it cannot be used.
    Ref<SceneObject> finishAdButtonLid;
    /// The big figures of the last seconds, one stacked over the other.
    Ref<Text> remainTimeText;
    Ref<Text> remainTimeText2;
    Ref<Animator> remainTimeAnimator;
    Ref<BrazilExitPopup> exitPopup;
    Ref<Camera> camera;
    Ref<Widget> canvas;
    Ref<ObjectPool> uiEffectPool;
    Asset<Template> tapEffectPrefab;
    float tapEffectRandomRange = 115;
    Ref<AdsController> adsController;
    float volume = 1;

    /// Coins are the DPS of every city for each hit, a special one weighing `specialUfoCoin` hits; premium currency is
    /// `specialUfoRodad` for each special hit.
    static Reward RewardFor(int normalHits, int specialHits, const NumberSet& totalCityDps, int specialUfoCoin,
                            int specialUfoRodad);
    /// Whether the big countdown shows at this remaining time: in the last six seconds, on each whole second that the
    /// next tenth of a second would cross.
    static bool ShowsBigCountdown(float remainTime);
    /// Hides every saucer of the scene, telling nobody.
    static void DisableAllUFOs();

    int normalUFOCount() const { return m_NormalUFOCount; }
    int specialUFOCount() const { return m_SpecialUFOCount; }
    float remainTime() const { return m_RemainTime; }
    bool isFinished() const { return m_Finished; }

    void OnClickPauseButton();
    void OnClickFinishOK();
    void OnClickFinishAd();
    void StartCountDown();
    void StartGame();
    void FinishStage();
    void ShowFinishUI();
    Reward GiveReward();
    void OnTouchDownUFO();
    void OnTouchDownSpecialUFO();
    void PauseGame();
    void ResumeGame();

    COMPONENT(BrazilManager, Component,
              FIELDS(stageTime, useStageShake, stageShakeName, npcSpriteDictionary, startDialogueID, dialogue,
                     ufoSpawnPeriod, ufoPrefab, boundary, startBurstCount, duration, speed, stopPeriod, stopDuration,
                     specialUfoSpawnPeriod, specialUfoPrefab, specialUfoStartBurstCount, specialUfoDuration,
                     specialUfoSpeed, specialUfoStopPeriod, specialUfoStopDuration, pauseButton, timeSlider, timeText,
                     ufoCountText, specialUfoCountText, countDownAnimator, countDownCompleteEvent, finish,
                     coinRewardText, rodadRewardText, finishOkButton, finishAdButton, finishAdButtonLid, remainTimeText,
                     remainTimeText2, remainTimeAnimator, exitPopup, camera, canvas, uiEffectPool, tapEffectPrefab,
                     tapEffectRandomRange, adsController, volume),
              ACTIONS(OnClickPauseButton, OnClickFinishOK, OnClickFinishAd, StartCountDown, StartGame, FinishStage,
                      PauseGame, ResumeGame))

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    /// The flight of one kind of saucer.
    struct Flight {
        float duration, speed, stopPeriod, stopDuration;
    };

    void OpenStartDialogue();
    void OnTouchStart(const Gesture& gesture);
    void TapEffect(const Gesture& gesture);
    void CountHit(int& count, const Ref<Text>& countText);
    void SpawnUFO(const Asset<Template>& prefab, Flight flight, bool isSpecial);
    void ShowReward(const Reward& reward, int times);
    void OnAdResult(AdsResult result);
    void SetAdButtonUsable(bool usable);
    Routine TimerCoro();
    Routine SpawnCoro(bool isSpecial);
    Routine PlayMusicCoro();

    int m_NormalUFOCount = 0;
    int m_SpecialUFOCount = 0;
    float m_RemainTime = 0;
    bool m_Finished = false;
    bool m_Started = false;
    RoutineHandle m_SpawnRoutine, m_SpecialSpawnRoutine;
    Asset<SoundClip> m_BgmClip;
    Reward m_Reward;
};
