/*
 * Runs the chain of panels that follows a kill, each step handing the next one over as a callback.
 * StartFeverBonus clears the stage and lets the background lead to the banner, which picks a path
 * from the stored rewards. Outside dungeons that path goes through an optional card or powder
 * panel to the rewards, the level-up and the Torvanax warning, and ends by resuming the units and
 * raising the finish events. In a dungeon it goes through one currency and an optional costume to
 * a last screen that stays. The reward members must be filled before the chain starts, as the
 * steps here just read them.
 */
#include "game/stage_events/fever/FeverBonus.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/ClearUserCountCache.h"
#include "game/app/GameBase.h"
#include "game/battle/InGameManager.h"
#include "game/battle/monster/Monster.h"
#include "game/collections/KaijuCardRewardUI.h"
#include "game/collections/costumes/CostumeRewardUI.h"
#include "game/core/EventManager.h"
#include "game/core/StringUtils.h"
#include "game/core/TimeManager.h"
#include "game/hud/LevelUI.h"
#include "game/hud/MainCanvasManager.h"
#include "game/shop/LevelPopupItem.h"
#include "game/stage_events/fever/panels/FeverBackground.h"
#include "game/stage_events/fever/panels/FeverRewardLines.h"
#include "game/stage_events/fever/panels/FeverRewards.h"
#include "game/stage_events/fever/panels/PowderRewardUI.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/text/LanguageUtils.h"
#include "game/text/LocalNumbers.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/widgets/AnimationEventCallback.h"

DEFINE_COMPONENT(FeverBonus)

namespace {

std::string BossTitle(const Monster& monster) {
    if (monster.isTorvanax()) return ToGameText("Torvanax");
    // A variant's id is its species and a suffix.
    return GameData::Instance().monsters.at(Split(monster.monsterID, '_').front())->titleJapanese;
}

}  // namespace

// The scene has it active, so that it is set up before the first kill; from here on it shows only for a chain.
void FeverBonus::OnCreated() {
    m_Animator = Get<Animator>();
    GameBase::Instance().AddStartGameDoneCallback({this, &FeverBonus::Init});
    SetActive(false);
}

void FeverBonus::Init() {
    // The order follows the rank index: 0 is SS and 3 is B.
    m_RankFactors = {GameData::Constant(MetaData::k_ConstantID_FeverRankSS_Factor),
                     GameData::Constant(MetaData::k_ConstantID_FeverRankS_Factor),
                     GameData::Constant(MetaData::k_ConstantID_FeverRankA_Factor),
                     GameData::Constant(MetaData::k_ConstantID_FeverRankB_Factor)};

    // Needs at least as many sprites as there are images, since `at` throws on a shorter list.
    const auto useLettering = [this](const std::vector<SpritePtr>& sprites) {
        for (size_t index = 0; index < bossCompleteImages.size(); ++index) {
            bossCompleteImages[index]->SetSprite(sprites.at(index));
        }
        m_BossCompleteTriggerHash = MetaData::k_Hash_Appear;
    };
    switch (LanguageUtils::GetLanguage()) {
        case SystemLanguage::Japanese:
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseTraditional: useLettering(bossCompleteSpritesJpn); break;
        case SystemLanguage::Korean: useLettering(bossCompleteSpritesKor); break;
        // Other languages keep the sprites the images already have and differ in the animation
        // trigger alone.
        default: m_BossCompleteTriggerHash = MetaData::k_Hash_Appear_Eng;
    }
}

// The line shows just for Torvanax outside a dungeon, and when the cache knows a rate for this
// city and stage. The rate is a fraction, so 0.125 is passed on as 12.5.
void FeverBonus::SetClearCount() {
    const ClearUserCountCache& clearCounts = *InGameManager::Instance().clearUserCountCache;
    float rate = 0;
    const bool isKnown = !Dungeon::isDungeon && Monster::Instance().isTorvanax() &&
                         clearCounts.TryGetRate(Save().currentCityID(), Save().stage(), rate);
    clearCountObj->SetActive(isKnown);
    if (!isKnown) return;
    clearCountText->SetText(
        Format("{0}: {1}", ToGameText(MetaData::k_TextID_Defeat_user_ratio), LocalNumbers::Percent(rate * 100, 2)));
}

// A rank is the cached count plus one: a count of 0 gives rank 1, and 41 gives 42. The earlier
// rank comes from the stage before; at stage 1, or when that count is unknown, a dash stands in
// for it.
void FeverBonus::SetMoonStageRank() {
    const std::string& cityID = Save().currentCityID();
    int before = 0, after = 0;
    const bool isKnown = !Dungeon::isDungeon && cityID == MetaData::k_CityID_Moon &&
                         ClearUserCountCache::TryGetCount(cityID, Save().stage(), after);
    moonStageRankObj->SetActive(isKnown);
    if (!isKnown) return;
    const int previousStage = Save().stage() - 1;
    const bool hadRank = previousStage > 0 && ClearUserCountCache::TryGetCount(cityID, previousStage, before);
    moonStageBeforeRankText->SetText(hadRank ? std::to_string(before + 1) : " - ");
    moonStageAfterRankText->SetText(GameData::Instance().GetRankText(after + 1));
}

void FeverBonus::StartFeverBonus() {
    HidePanels();
    // Reopens the guard in ShowLevelUp, which the previous chain left closed; without this a
    // second chain would stop at the rewards.
    m_HasReachedLevelUp = false;
    inputBlocker->SetActive(true);
    SetActive(true);
    feverBackground->Init(this, {this, &FeverBonus::ShowBossComplete}, {});
    feverBackground->PlayAppearAni(Monster::Instance().isTorvanax());
    Events().onStartFeverBonus.Raise();
}

void FeverBonus::HidePanels() {
    const std::initializer_list<const Component*> panels{
        &*feverBackground, &*bossCompleteAnimator, &*feverRewards,  &*kaijuCardReward,        &*powderReward,
        &*moonstoneReward, &*rodadReward,          &*levelUpObject, &*torvanaxWarningCallback};
    for (const Component* panel : panels) panel->SetActive(false);
    dungeonFinishObject->SetActive(false);
    movieLevelClear->SetActive(false);
}

void FeverBonus::ShowBossComplete() {
    bossCompleteAnimator->SetActive(true);
    bossCompleteAnimator->SetTrigger(m_BossCompleteTriggerHash);
    const std::string title = BossTitle(Monster::Instance());
    bossTitleJapanese->SetText(title);
    bossTitleJapaneseShadow->SetText(title);

    const Callback showRewards{this, &FeverBonus::ShowRewards};
    // A dungeon has its own path. Elsewhere a clear that is not a first card reward shows powder,
    // a first one with a card ID shows the card, and a first one without an ID goes straight to
    // the rewards.
    if (Dungeon::isDungeon) {
        ShowDungeonReward();
    } else if (!m_IsFirstCardReward) {
        ShowPowderReward(showRewards);
    } else if (!m_RewardCardID.empty()) {
        ShowKaijuCardReward(showRewards);
    } else {
        ShowRewards();
    }
}

// Shows at most one currency, the first that is not zero in the order powder, moonstone, rodad.
// With powder 0, moonstone 5 and rodad 3, the moonstone panel appears and then the costume step
// follows.
void FeverBonus::ShowDungeonReward() {
    const Callback showCostume{this, &FeverBonus::ShowCostumeReward};
    if (m_RewardPowder != 0) {
        ShowPowderReward(showCostume);
    } else if (m_RewardMoonstone != 0) {
        ShowMoonstoneReward(showCostume);
    } else if (m_RewardRodad != 0) {
        ShowRodadReward(showCostume);
    } else {
        ShowCostumeReward();
    }
}

void FeverBonus::ShowPowderReward(Callback callback) {
    powderReward->Init(m_RewardPowder, Save().powder(), std::move(callback));
}

void FeverBonus::ShowMoonstoneReward(Callback callback) {
    moonstoneReward->Init(m_RewardMoonstone, Save().moonstone(), std::move(callback));
}

void FeverBonus::ShowRodadReward(Callback callback) {
    rodadReward->Init(static_cast<int>(m_RewardRodad), Save().rodad(), std::move(callback));
}

void FeverBonus::ShowKaijuCardReward(Callback callback) {
    // Switching off first makes the activation take effect even if the panel is still active from
    // an earlier showing.
    kaijuCardReward->SetActive(false);
    kaijuCardReward->SetActive(true);
    kaijuCardReward->Init(m_RewardCardID, m_BeforeCardLevel, std::move(callback));
}

void FeverBonus::ShowCostumeReward() {
    // Pauses before the check, so the units stop even when there is no costume to show.
    TimeManager::Instance().PauseBuildingUnit();
    if (!m_ShowCostumeReward) return FinishFeverBonus_Dungeon();
    costumeReward->Init(m_DungeonLevel, {this, &FeverBonus::FinishFeverBonus_Dungeon});
}

void FeverBonus::ShowRewards() {
    feverRewards->SetActive(true);
    feverRewards->Init(this, {this, &FeverBonus::ShowLevelUp});
    // FinishFeverBonus undoes this pause, so each way on from here has to end there.
    TimeManager::Instance().PauseBuildingUnit();

    feverRankReward->Init(this);
    // GetFeverRankIndex gives 0 to 3, so the array needs four sprites in the order SS, S, A, B.
    rankImage->SetSprite(rankSpriteArray.at(GetFeverRankIndex()));
    rankImage->SetNativeSize();
    feverCoinReward->Init(m_RewardCoin);
    // The bar starts from the level and experience stored for this clear and adds the gain to
    // them. Its callback closes the rewards panel itself, as this route to the level-up step does
    // not pass through that panel's own ending.
    levelUI->Init(m_RewardExp, m_StartLevel, m_StartExp, {this, [this] {
                                                              feverRewards->Deactivate();
                                                              ShowLevelUp();
                                                          }});

    // Hidden rather than clear, so that the panel closes up around the line.
    const bool isTorvanax = Monster::Instance().isTorvanax();
    feverRodadCanvasGroup->SetActive(isTorvanax);
    if (isTorvanax) feverRodadReward->Init(m_RewardRodad);
}

void FeverBonus::StartCoinAbsorb() {
    // Without coins both the animation and the save are skipped.
    if (m_RewardCoin <= 0) return;
    feverCoinReward->StartAbsorb({});
    Save().SaveCore();
}

void FeverBonus::StartRodadAbsorb() {
    if (m_RewardRodad > 0) feverRodadReward->StartAbsorb({});
}

void FeverBonus::StartIncreaseExpAni() {
    levelUI->StartIncreaseExpAni({});
}

void FeverBonus::Shake() {
    m_Animator->SetTrigger("Shake");
}

void FeverBonus::ShowLevelUp() {
    // The exchange returns the old value and sets the flag: the first caller sees false and goes
    // on, a later one sees true and leaves. Otherwise the level-up panel and the finish events
    // could come twice in one chain.
    if (std::exchange(m_HasReachedLevelUp, true)) return;
    MainCanvasManager::Instance().HoldLevel(false);
    bossCompleteAnimator->SetTrigger(MetaData::k_Hash_Disappear);
    if (!m_IsLevelUp) {
        ShowTorvanaxWarning();
        return;
    }
    levelUpObject->SetActive(true);
    levelPopupItem->Init(static_cast<int>(Save().level()));
    levelUpObject->SetCallback({this, [this] {
                                    // The order matters. When no warning is due,
                                    // ShowTorvanaxWarning runs through FinishFeverBonus before it
                                    // returns, so the tutorial trigger comes after the finish
                                    // events, with this object already inactive.
                                    Events().onChangeLevelReward.Raise();
                                    ShowTorvanaxWarning();
                                    TutorialManager::Instance().Trigger(MetaData::k_TutorialTriggerType_LevelUp,
                                                                        static_cast<double>(Save().level()));
                                }});
}

void FeverBonus::ShowTorvanaxWarning() {
    // The background leaves according to the monster just beaten, while the warning below depends
    // on the saved progress; the two can differ.
    feverBackground->PlayDisappearAni(Monster::Instance().isTorvanax());
    if (!Save().isTorvanaxReady()) {
        FinishFeverBonus();
        return;
    }
    torvanaxWarningCallback->SetActive(true);
    torvanaxWarningCallback->SetCallback({this, [this] {
                                              torvanaxWarningCallback->SetActive(false);
                                              FinishFeverBonus();
                                          }});
}

// Releases the level again, which is harmless after ShowLevelUp did so, and resumes the units
// before the events, so listeners find the battle running. The object goes inactive last, after
// both events are raised.
void FeverBonus::FinishFeverBonus() {
    MainCanvasManager::Instance().HoldLevel(false);
    TimeManager::Instance().ResumeBuildingUnit();
    Events().onFinishFeverBonus.Raise();
    Events().onAfterFinishFeverBonus.Raise();
    SetActive(false);
}

// The units stay paused: the only way on is out of the dungeon.
void FeverBonus::FinishFeverBonus_Dungeon() {
    ShowMovieLevelClear();
    dungeonFinishObject->SetActive(true);
    // Taps have to get through again, or the exit button enabled next could not be reached.
    inputBlocker->SetActive(false);
    MainCanvasManager::Instance().SetDungeonExitButtonInteractable(true, true);
}

void FeverBonus::ShowMovieLevelClear() {
    movieLevelClear->SetActive(true);
    movieLevelClearText->SetText(FormatGameText(MetaData::k_TextID_MovieLevelClear, m_DungeonLevel));
}
