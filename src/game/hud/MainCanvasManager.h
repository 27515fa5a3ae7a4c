#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/markup/Template.h"
#include "engine/render/Sprite.h"
#include "engine/scene/PrefabSingleton.h"
#include "game/core/NumberSet.h"
#include "game/hud/WalletCounters.h"

class AnimEventOnCompleteCallback;
class AnimationEventCallback;
class Animator;
class AutoClickFocus;
class Button;
class CanvasSorting;
class Group;
class Image;
class InGameKaijuCardUI;
class InGameShopPanel;
class LoadingScreen;
class MissionUIItem;
class Particles;
class Slider;
class SpriteDictionary;
class SupportingMoneyUI;
class Text;
class TitleLoadingPopup;
class TorvanaxSuccessUI;
class Widget;
struct DialogueData;

/// The battle screen's heads-up display. It keeps no saved state: it reads the save and the tables, and follows the
/// event hub. A counter never runs ahead of the wallet; it lags only while silently granted icons are flying to it.
///
/// The sources are in canvas/, one for each topic below.
class MainCanvasManager : public PrefabSingleton<MainCanvasManager> {
public:
    /// Once a scene, when the buildings, the camera and the tutorial are ready.
    void Init();
    /// Covers the screen; what `CanvasUtils` converts world positions into.
    Widget& rectangle() const;

    // Level and wallet (HudCounters.cpp)

    Ref<Text> levelText;
    Ref<Button> levelButton;
    Ref<SceneObject> levelButtonNewMark;
    Ref<Slider> expSlider;
    Ref<SceneObject> expMaxObject;
    Ref<Text> coinCounterText;
    Ref<Animator> coinAnimator;
    Ref<Particles> coinParticle;
    Ref<CanvasSorting> coinCanvasSorting;
    Ref<Animator> rodadAnimator;
    Ref<Text> rodadText;
    Ref<Text> dpsText;

    void IncreaseCoin(NumberSet value);
    void DecreaseCoin(NumberSet value);
    void IncreaseRodad(int64_t value);
    void DecreaseRodad(int64_t value);
    void OnCoinAbsorbFinished(NumberSet value);
    void OnRodadAbsorbFinished(int64_t value);
    void ResetDisplayCoinAndRodad();
    void OnChangeExp();
    void OnChangeLevelReward();
    /// While held, the level badge and bar keep what they show, so that a reward's own bar can count up to the
    /// new level first. Letting go shows the saved level.
    void HoldLevel(bool held);

    // The stage and its enemy (HudStage.cpp)

    Ref<Image> flagImage;
    Ref<Text> cityNameText;
    Ref<Text> stageText;
    /// Takes the stage number's place while the title monster waits to be challenged.
    Ref<SceneObject> torvanaxMark;
    Ref<Animator> stageAnimator;
    Ref<SceneObject> stageProgressObject;
    Ref<Widget> stageIndicator;
    int stageIndicatorLength = 5;
    Asset<Template> indicatorItemWavePrefab;
    Asset<Template> indicatorItemBossPrefab;
    Asset<Template> indicatorItemBossEffectPrefab;
    Ref<Button> torvanaxChallengeButton;
    Ref<SceneObject> enemyAlertStage;
    Ref<Text> enemyAlertStageText;
    Ref<Text> enemyAlertStageShadowText;
    Ref<SceneObject> torvanaxWarning;
    Ref<AnimEventOnCompleteCallback> preBossWarning;
    Ref<TorvanaxSuccessUI> torvanaxSuccessUI;
    std::vector<Ref<Image>> appearTextImages;
    std::vector<SpritePtr> appearTextSpritesJp;
    std::vector<SpritePtr> appearTextSpritesKo;

    void SetStageText();
    void UpdateStageIndicator();
    static bool canChallenge();
    void UpdateTorvanaxChallengeButton();
    void ShowEnemyAlertStage();
    void UpdateMonsterProfile();

    // Buttons and their marks (HudButtons.cpp)

    Ref<Button> infoButton;
    Ref<Image> infoButtonUpgradeImage;
    std::vector<Ref<MissionUIItem>> missions;
    Ref<Button> hqButton;
    Ref<Image> hqIconImage;
    float hqIconBlockAlpha = 0.3f;
    Ref<Image> hqButtonNewImage;
    Ref<Button> shopButton;
    Ref<Button> mailboxButton;
    Ref<Image> mailboxNewMark;
    Ref<Image> mailboxkDisabled;
    Ref<Animator> cardGroupAnimator;
    Ref<Group> cardDeckCanvasGroup;
    Ref<Image> cardNewImage;
    Ref<Image> cardSelectButtonNewImage;
    Ref<InGameKaijuCardUI> kaijuCardUI;
    Ref<AnimationEventCallback> cardUseCutSceneObject;
    Ref<Image> cardUseCutSceneImage;
    /// Set by the scene, which holds it over the battle's popups.
    Ref<InGameShopPanel> inGameShopPanel;

    void InitMissionUI();
    void OnClickInfoButton();
    void OnClickHeroButton();
    void OnClickMissions();
    void UpdateInfoButtonUpgradeMark();
    void OnClickHQButton();
    /// The battle's quick shop, scrolled to the premium currency or to auto-click if asked; only once the shop's
    /// lesson has been reached.
    void ShowFastShop(bool scrollToRodad, bool scrollToAutoClick);
    void OnClickShopButton() { ShowFastShop(true, false); }
    void OnClickAutoClickFastShopButton() { ShowFastShop(false, true); }
    void OnClickAutoClickButton() { ShowFastShop(false, true); }
    void OnClickDefeatPackageButton();
    void OnCloseHQ();
    void SetHQLinksInteractable(bool value);
    void UpdateHQButtonColor();
    void UpdateHQButtonNewMark();
    void SetHQButtonNewMark(bool value);
    void OnAchievementClear(std::string AchievementID);
    void OnChangeCityPhase();
    void UpdateMailBox(bool value);
    /// Holds the battle while the mailbox is open, and lets go once however it closes.
    void OnClickMailboxButton();
    void OnClickLevelButton();
    /// Offers the offerwall's balance; its ok flies it to the counter and pays it.
    void OfferwallRewardCallback(std::string rewardType);
    void UpdateShopMailBox(int currency) { UpdateMailBox(currency > 0); }
    void UpdateCardNewMark();
    void OnCardGet();
    void SetCardNewMark(bool value);
    void ShowCardGroup();
    void IdleCardGroup();
    void OpenCardGroup();
    void SetCardDeckBlockRaycasts(bool value);
    /// The four-star cut-in of a monster; the callback runs at its end, or at once when the monster has none.
    void StartCardUseCutScene(const std::string& monsterID, Callback callback);
    /// Taps for the player ten times a second while on.
    void OnButtonClickGear(bool isOn);

    // The hero and running buffs (HudBuffs.cpp)

    Ref<Button> herosButton;
    Ref<Image> heroImage;
    Ref<Image> heroIconBackImage;
    Ref<SceneObject> heroEffectSliderGroup;
    Ref<Slider> heroEffectSlider;
    Ref<SceneObject> heroEffectUp;
    Ref<SceneObject> heroEffectPlusOne;
    Ref<Image> heroEffectIcon;
    SpritePtr heroEffectSprite_Attack;
    SpritePtr heroEffectSprite_Time;
    SpritePtr heroEffectSprite_Moonstone;
    SpritePtr heroEffectSprite_Coin;
    SpritePtr heroEffectSprite_Mana;
    /// Stands in the hero button while the city has no hero.
    Ref<SceneObject> heroEmptyIcon;
    Ref<Button> autoClickButton;
    Ref<Image> autoClickImage;
    Color autoClickImageColorOn;
    Color autoClickImageColorOff;
    Ref<SceneObject> autoClickEffect;
    Ref<Text> autoClickText;
    Ref<AutoClickFocus> autoClickFocus;
    Ref<SceneObject> boostIconObject;
    std::vector<Ref<Image>> boostIconLevelImages;
    std::vector<SpritePtr> boostIconLevelSprites;

    /// Heroes wait in the first city until their lesson is over, which begins in another.
    static bool IsHeroButtonShown();
    void ShowHeroButton();
    void UpdateHeroIcon(std::string_view heroID);
    void UpdateHeroProgress(float value, float max);
    void StartHeroButtonEffect(std::string_view effectType, std::string_view value);
    void UpdateAutoClickUI();
    /// While the auto-click buff runs its display also follows game time, every half second.
    void StartUpdateAutoClickUI();
    void FinishUpdateAutoClickUI();
    void UpdateBoostIcon();

    // The defeat screen (HudDefeat.cpp)

    Ref<SceneObject> defeatUI;
    Ref<Group> defeatUiCanvasGroup;
    Ref<SupportingMoneyUI> supportingMoneyUI;
    Ref<Image> defeatTitleImage;
    SpritePtr defeatTitleSpriteDefault;
    SpritePtr defeatTitleSpriteKo;
    SpritePtr defeatTitleSpriteJp;
    Ref<Button> manaRefillButton;
    Ref<Text> manaRefillCostText;
    Ref<Image> manaRefillCostImage;
    Ref<Text> manaRefillText;
    Ref<Group> manaRefillCostGroup;
    /// Wired by the InGameManager.
    Ref<Button> revengeButton;
    Ref<SceneObject> defeatDialogueObject;
    Ref<Image> defeatDialogueFaceImage;
    Ref<Text> defeatDialogueText;
    Ref<Text> defeatDialogueNameText;
    Ref<SpriteDictionary> npcSpriteDictionary;
    /// Game seconds that one remark on the defeat stays before another takes its place.
    float defeatDialogueChangePeriod = 5;
    Ref<Button> defeatPackageButton;
    Ref<Button> defeatBoostButton;
    Ref<Text> defeatBoostLevelText;
    Ref<Button> defeatCardButton;
    Ref<SceneObject> defeatMoonRankObj;
    Ref<Text> defeatMoonRankText;

    void ShowDefeatUI();
    void HideDefeatUI();
    void UpdateManaRefillButton();
    void OnClickDefeatUICashManaRefill();
    /// A line that fits the city, the stage and the run of defeats, never the same twice running; null if none fits.
    std::shared_ptr<const DialogueData> GetRevengeDialogueData();
    /// Shows a remark that fits the defeat, and another each period while the screen stays; none on the Moon or in a
    /// dungeon run.
    Routine DefeatDialogueCoro();
    void OnClickDefeatBoostButton();
    void StartBoost();

    // A dungeon run (HudDungeon.cpp)

    Ref<SceneObject> dungeonLevelObject;
    Ref<Text> stageText_Dungeon;
    Ref<Text> monsterNameText_Dungeon;
    Ref<SceneObject> movieTitleObject;
    Ref<Text> movieTitleText;
    Ref<SceneObject> dungeonBuffsObject;
    Ref<Image> dungeonBuffImage_Dmg;
    Ref<Image> dungeonBuffImage_Cri;
    Ref<Image> dungeonBuffImage_Spd;
    float dungeonBuffDeacitveAlpha = 0.2f;
    Ref<SceneObject> dps_DungeonTransform;
    Ref<Button> dungeonExitButton;
    Ref<Image> dungeonExitIcon;
    Ref<SceneObject> dungeonExitBalloon;
    Ref<Animator> dungeonManaAnimator;
    /// The blocks that only a city has.
    std::vector<Ref<SceneObject>> cityOnlyObjects;

    void UpdateDungeonBuffIcons(bool active);
    void OnClickDungeonExitButton();
    void SetDungeonExitButtonInteractable(bool value, bool activeBalloon);

    // Curtains and downloads (HudLoading.cpp)

    Ref<LoadingScreen> loadingScreen;
    Ref<TitleLoadingPopup> titleLoadingPopup;
    Ref<TitleLoadingPopup> backgroundDownloadProgress;
    Ref<Animator> fadeInOut;

    /// Runs the callback once every bundle is here: at once, if they are.
    void ShowForceDownload(Callback callback);
    void ShowBackgroundDownload();
    void FadeOut();
    void FadeIn();
    void LoadStart();
    void LoadComplete();
    void SetBlocksRaycasts(bool value);

    COMPONENT(
        MainCanvasManager, Component,
        FIELDS(levelText, levelButton, levelButtonNewMark, expSlider, expMaxObject, coinCounterText, coinAnimator,
               coinParticle, coinCanvasSorting, rodadAnimator, rodadText, dpsText),
        FIELDS(flagImage, cityNameText, stageText, torvanaxMark, stageAnimator, stageProgressObject, stageIndicator,
               stageIndicatorLength, indicatorItemWavePrefab, indicatorItemBossPrefab, indicatorItemBossEffectPrefab,
               torvanaxChallengeButton, enemyAlertStage, enemyAlertStageText, enemyAlertStageShadowText,
               torvanaxWarning, preBossWarning, torvanaxSuccessUI, appearTextImages, appearTextSpritesJp,
               appearTextSpritesKo),
        FIELDS(infoButton, infoButtonUpgradeImage, missions, hqButton, hqIconImage, hqIconBlockAlpha, hqButtonNewImage,
               shopButton, mailboxButton, mailboxNewMark, mailboxkDisabled, cardGroupAnimator, cardDeckCanvasGroup,
               cardNewImage, cardSelectButtonNewImage, kaijuCardUI, cardUseCutSceneObject, cardUseCutSceneImage),
        FIELDS(herosButton, heroImage, heroIconBackImage, heroEffectSliderGroup, heroEffectSlider, heroEffectUp,
               heroEffectPlusOne, heroEffectIcon, heroEffectSprite_Attack, heroEffectSprite_Time,
               heroEffectSprite_Moonstone, heroEffectSprite_Coin, heroEffectSprite_Mana, heroEmptyIcon, autoClickButton,
               autoClickImage, autoClickImageColorOn, autoClickImageColorOff, autoClickEffect, autoClickText,
               autoClickFocus, boostIconObject, boostIconLevelImages, boostIconLevelSprites),
        FIELDS(defeatUI, defeatUiCanvasGroup, supportingMoneyUI, defeatTitleImage, defeatTitleSpriteDefault,
               defeatTitleSpriteKo, defeatTitleSpriteJp, manaRefillButton, manaRefillCostText, manaRefillCostImage,
               manaRefillText, manaRefillCostGroup, revengeButton, defeatDialogueObject, defeatDialogueFaceImage,
               defeatDialogueText, defeatDialogueNameText, npcSpriteDictionary, defeatPackageButton, defeatBoostButton,
               defeatBoostLevelText, defeatCardButton, defeatMoonRankObj, defeatMoonRankText),
        FIELDS(dungeonLevelObject, stageText_Dungeon, monsterNameText_Dungeon, movieTitleObject, movieTitleText,
               dungeonBuffsObject, dungeonBuffImage_Dmg, dungeonBuffImage_Cri, dungeonBuffImage_Spd,
               dungeonBuffDeacitveAlpha, dps_DungeonTransform, dungeonExitButton, dungeonExitIcon, dungeonExitBalloon,
               dungeonManaAnimator, cityOnlyObjects),
        FIELDS(loadingScreen, titleLoadingPopup, backgroundDownloadProgress, fadeInOut, defeatDialogueChangePeriod),
        OPTIONAL(inGameShopPanel),
        ACTIONS(OnClickMissions, OnClickHQButton, OnClickShopButton, OnClickAutoClickButton, OnButtonClickGear,
                OnClickMailboxButton, OnClickLevelButton, OfferwallRewardCallback, FadeOut, FadeIn))

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    static constexpr float k_UpdateTextPeriod = 0.05f;
    static constexpr float k_UpdateInfoButtonUpgradeMarkPeriod = 0.5f;
    static constexpr float k_LerpSpeed = 0.8f;

    void AddListeners();
    void InitForLanguage();
    void InitForCity();
    void InitForDungeon();

    void InitCounters();
    Routine UpdateTextCoro();
    void UpdateText();
    void UpdateLevelText();

    Routine UpdateStageIndicatorCoro();
    void AddStageItem(int stage);
    Routine SlideStageItemsCoro(int removeCount);
    Routine ShowStageCoro();

    Routine UpdateInfoNewCoro();
    Routine AutoClick();
    SpritePtr HeroEffectSprite(std::string_view effectType) const;

    void ShowDefeatDialogue();
    static bool IsGuideSpeaking();
    /// Fades out the remark on the defeat while a lesson speaks, and shows it again after.
    void KeepOneOperatorLine();
    void UpdateMoonRank();
    void AcceptBoost();
    void ReduceDefeatUIForDungeon();

    void UpdateDownloadProgress();

    WalletCounters m_Counters;
    NumberSet m_TotalDps;
    int m_LastStage = 0;
    RoutineHandle m_StripCoro;
    RoutineHandle m_DefeatDialogueCoro;
    int m_LastRevengeDialogueIndex = -1;
    bool m_HasDefeatDialogue = false;
    bool m_IsLevelHeld = false;
    Ref<Group> m_CanvasGroup;
    RoutineHandle m_AutoClickCoro;
    Callback m_DownloadCompleteCallback;
};
