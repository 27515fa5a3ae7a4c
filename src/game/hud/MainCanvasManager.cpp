/*
 * Sets up the battle's HUD and then keeps it current. Init connects the buttons, the spawner and
 * the event hub to handlers of this class, fills in what both kinds of run show, and ends in
 * either the dungeon's setup or the city's. After that, changes arrive mostly as events, while
 * OnFrame polls what depends on time: the defeat screen, auto-click and downloads. Init has to run
 * before any of the buttons connected here responds.
 */
#include "game/hud/MainCanvasManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/InGameManager.h"
#include "game/battle/buffs/BuffAutoClick.h"
#include "game/battle/spawn/MonsterSpawner.h"
#include "game/city/hq/HQManager.h"
#include "game/core/EventManager.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "game/stage_events/effects/EffectManager.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/text/LanguageUtils.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(MainCanvasManager)

void MainCanvasManager::OnCreated() {
    m_CanvasGroup = Get<Group>();
    UpdateMailBox(false);
}

// Dereferenced without a test, so the manager's own object must carry a Widget.
Widget& MainCanvasManager::rectangle() const {
    return *Widget::Of(Object());
}

// Call it once for each instance: AddListeners only adds, and nothing here takes the earlier
// listeners off again.
void MainCanvasManager::Init() {
    defeatUI->SetActive(false);
    AddListeners();
    EffectManager::Instance().SetFeverAttackEffect(false);

    // The save must already have a current city, since the result is dereferenced at once.
    const CityData& city = Save().currentCity()->data();
    flagImage->SetSprite(GlobalUI::Instance().GetSprite(city.countryCode));
    cityNameText->SetTextId(city.nameTextID);
    InitCounters();
    // Starts a whole strip behind the saved stage: at stage 12 with a length of 5 this gives 7. It
    // has to be set before the first UpdateStageIndicator below.
    m_LastStage = Save().stage() - stageIndicatorLength;
    SetStageText();
    UpdateStageIndicator();
    InitForLanguage();
    ShowHeroButton();
    if (Dungeon::isDungeon) {
        InitForDungeon();
    } else {
        InitForCity();
    }
}

// Several of these are also event handlers. Events tell only of later changes, so each is called
// once by hand to show the state that the save already holds.
void MainCanvasManager::InitForCity() {
    StartRoutine(UpdateInfoNewCoro());
    OnChangeExp();
    InitMissionUI();
    UpdateTorvanaxChallengeButton();
    UpdateHQButtonNewMark();
    UpdateHQButtonColor();
    OnChangeLevelReward();
    // OnFrame skips this call while both the buff and its effect are off, so the idle look has to
    // be set here.
    UpdateAutoClickUI();
    ShowCardGroup();
    UpdateCardNewMark();
}

// Runs before Init chooses between city and dungeon, so these handlers are connected in both and
// can be called in either.
void MainCanvasManager::AddListeners() {
    dungeonExitButton->onClick.Add(this, &Self::OnClickDungeonExitButton);
    infoButton->onClick.Add(this, &Self::OnClickInfoButton);
    hqButton->onClick.Add(this, &Self::OnClickHQButton);
    shopButton->onClick.Add(this, &Self::OnClickShopButton);
    autoClickButton->onClick.Add(this, &Self::OnClickAutoClickFastShopButton);
    defeatPackageButton->onClick.Add(this, &Self::OnClickDefeatPackageButton);
    mailboxButton->onClick.Add(this, &Self::OnClickMailboxButton);
    levelButton->onClick.Add(this, &Self::OnClickLevelButton);
    herosButton->onClick.Add(this, &Self::OnClickHeroButton);
    HQManager::Instance().onClose.Add(this, &Self::OnCloseHQ);
    // Goes straight to the InGameManager, whose instance is taken now, while wiring. The card
    // button below looks its popup manager up only at the click.
    torvanaxChallengeButton->onClick.Add(&InGameManager::Instance(), &InGameManager::TorvanaxChallenge);
    manaRefillButton->onClick.Add(this, &Self::OnClickDefeatUICashManaRefill);
    defeatBoostButton->onClick.Add(this, &Self::OnClickDefeatBoostButton);
    defeatCardButton->onClick.Add(this, [] { InGamePopupManager::Instance().OpenKaijuCardSelectPopup(); });

    MonsterSpawner& spawner = MonsterSpawner::Instance();
    spawner.onWaveSpawnStart.Add(this, &Self::ShowEnemyAlertStage);
    spawner.onSpawnStart.Add(this, &Self::UpdateMonsterProfile);

    EventManager& events = Events();
    events.onChangeStage.Add(this, &Self::SetStageText);
    events.onChangeStage.Add(this, &Self::UpdateStageIndicator);
    events.onChangeStage.Add(this, &Self::UpdateTorvanaxChallengeButton);
    events.onMissionAdd.Add(this, &Self::InitMissionUI);
    events.onIncreaseCoin.Add(this, &Self::IncreaseCoin);
    events.onDecreaseCoin.Add(this, &Self::DecreaseCoin);
    events.onIncreaseRodad.Add(this, &Self::IncreaseRodad);
    events.onDecreaseRodad.Add(this, &Self::DecreaseRodad);
    events.onChangeExp.Add(this, &Self::OnChangeExp);
    events.onLevelUp.Add(this, &Self::UpdateLevelText);
    events.onAchievementClear.Add(this, &Self::OnAchievementClear);
    events.onCardGet.Add(this, &Self::OnCardGet);
    events.onChangeCityPhase.Add(this, &Self::OnChangeCityPhase);
    events.onStartAutoClickBuff.Add(this, &Self::StartUpdateAutoClickUI);
    events.onFinishAutoClickBuff.Add(this, &Self::FinishUpdateAutoClickUI);
    events.onChangeLevelReward.Add(this, &Self::OnChangeLevelReward);
}

// Makes two separate choices, once, at Init. The title has three variants and the seals two:
// Chinese gets the Jp title and Jp seals, English the default title but still the Jp seals.
void MainCanvasManager::InitForLanguage() {
    const SystemLanguage language = LanguageUtils::GetLanguage();
    const bool isKorean = language == SystemLanguage::Korean;
    const bool readsKanji = language == SystemLanguage::Japanese || language == SystemLanguage::Chinese ||
                            language == SystemLanguage::ChineseTraditional;

    SpritePtr title = readsKanji ? defeatTitleSpriteJp : defeatTitleSpriteDefault;
    // Only the local copy is moved from, so the member sprites keep their values.
    defeatTitleImage->SetSprite(isKorean ? defeatTitleSpriteKo : std::move(title));
    // Has to follow SetSprite, so that the size comes from the sprite just chosen.
    defeatTitleImage->SetNativeSize();

    const std::vector<SpritePtr>& seals = isKorean ? appearTextSpritesKo : appearTextSpritesJp;
    // Each image needs a seal at its own index: at() throws if the sprite list is shorter, while
    // surplus sprites are ignored.
    for (size_t index = 0; index < appearTextImages.size(); ++index)
        appearTextImages[index]->SetSprite(seals.at(index));
}

void MainCanvasManager::OnFrame() {
    if (defeatUI->IsActive()) {
        UpdateManaRefillButton();
        KeepOneOperatorLine();
    }
    // Testing the effect too keeps the updates going after the buff ends for as long as the effect
    // is still showing, so that the display gets to see the buff switched off.
    if (BuffAutoClick::enabled || autoClickEffect->IsActive()) UpdateAutoClickUI();
    UpdateDownloadProgress();
}
