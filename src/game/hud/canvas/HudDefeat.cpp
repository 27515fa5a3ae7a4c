/*
 * Runs the screen shown after a lost battle: which offers appear, the operator's remark, the Moon
 * rank, the mana refill and the boost. ShowDefeatUI fades the card deck and mana bar and lifts the
 * coin counter over the main canvas, and HideDefeatUI undoes this, so the two belong in pairs.
 * Finished lessons decide which buttons show, and a dungeon then takes most of them away. A boost
 * is granted through AcceptBoost, after an ad or within its lesson.
 */
#include "engine/os/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/ads/AdsController.h"
#include "game/app/ClearUserCountCache.h"
#include "game/battle/InGameManager.h"
#include "game/battle/buffs/Mana.h"
#include "game/battle/flow/Boost.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/hud/MainCanvasManager.h"
#include "game/hud/NotEnoughRodad.h"
#include "game/hud/UIEffectManager.h"
#include "game/hud/defeat/SupportingMoneyUI.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "game/stage_events/camera/CameraManager.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tables/SpriteDictionary.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/sorting/CanvasSorting.h"

namespace {

constexpr float k_UnaffordableOpacity = 0.5f;

bool IsOnMoon() {
    return Save().currentCityID() == MetaData::k_CityID_Moon;
}

// An empty city fits anywhere and a defeat count of 0 fits any defeat. Both stage bounds are
// included: a line for stages 10 to 20 fits at 10 and at 20, but not at 21.
bool Fits(const DefeatDialogueData& line, int defeatCount) {
    return (line.cityID.empty() || line.cityID == Save().currentCityID()) && line.startStage <= Save().stage() &&
           Save().stage() <= line.endStage && (line.defeatCount == 0 || line.defeatCount == defeatCount);
}

void PreloadSupportAd() {
    Events().onRequestAD.Raise(AdsType::DefenseFailureReward);
}

}  // namespace

void MainCanvasManager::ShowDefeatUI() {
    defeatUI->SetActive(true);
    cardDeckCanvasGroup->SetOpacity(0);
    SetCardDeckBlockRaycasts(false);
    // The defeat's buttons stand where the mana bar does, and the refill button says how the mana stands; the bar
    // is only faded, as its mana goes on filling meanwhile.
    Widget::Of(Mana::Instance().Object())->opacity = 0;

    const bool knowsCards = Save().IsFinishedTutorial(MetaData::k_TutorialID_UseCard);
    for (const Ref<Button>& button : {defeatCardButton, manaRefillButton, defeatPackageButton}) {
        button->SetActive(knowsCards);
    }

    const bool knowsDefeat = Save().IsFinishedTutorial(MetaData::k_TutorialID_Defeat);
    // The boost is offered once its lesson is finished, while a higher level is left and the
    // current city has not received one yet.
    defeatBoostButton->SetActive(knowsDefeat && Boost::level() < Boost::MaxLevel &&
                                 !Save().currentCity()->boostReceived);
    // The label names the level that the next boost leads to: at level 1 it reads x2.
    defeatBoostLevelText->SetText(fmt::format("x{}", Boost::level() + 1));
    // The remark's room stays even without one, so that a guide's arrow can point at the offers from above.
    m_HasDefeatDialogue = false;
    Widget::Of(*defeatDialogueObject)->opacity = 0;
    m_DefeatDialogueCoro.Stop();
    if (knowsDefeat) m_DefeatDialogueCoro = StartRoutine(DefeatDialogueCoro());

    coinCanvasSorting->ChangeSortingOverMain();
    UpdateManaRefillButton();
    UpdateMoonRank();
    revengeButton->SetActive(!Dungeon::isDungeon);
    // This has to come after the buttons above are set, since it switches off again several that
    // the finished lessons have just turned on.
    if (Dungeon::isDungeon) ReduceDefeatUIForDungeon();
}

// A dungeon's defeat leaves the way out as the main choice: the exit button is enabled with its
// balloon, and the offers, the supporting money and the mana go.
void MainCanvasManager::ReduceDefeatUIForDungeon() {
    SetDungeonExitButtonInteractable(true, true);
    supportingMoneyUI->SetActive(false);
    for (const Ref<Button>& button :
         {defeatPackageButton, defeatBoostButton, defeatCardButton, manaRefillButton, herosButton}) {
        button->SetActive(false);
    }
    Mana::Instance().SetActive(false);
}

// The remark's routine is stopped first. Offers need no reset here, as ShowDefeatUI sets each of
// them anew.
void MainCanvasManager::HideDefeatUI() {
    m_DefeatDialogueCoro.Stop();
    defeatUI->SetActive(false);
    cardDeckCanvasGroup->SetOpacity(1);
    Widget::Of(Mana::Instance().Object())->opacity = 1;
    SetCardDeckBlockRaycasts(true);
    coinCanvasSorting->ResetSorting();
    CameraManager::Instance().SetEffect(false);
}

// The save's stage is the one being fought, so the cleared one is one less; at stage 1 nothing is
// cleared and no rank shows. The rank is one past the cached count, so 41 gives rank 42. If the
// cache has no count, the rank stays hidden.
void MainCanvasManager::UpdateMoonRank() {
    const int clearedStage = Save().stage() - 1;
    int count = 0;
    const bool isRanked =
        IsOnMoon() && clearedStage > 0 && ClearUserCountCache::TryGetCount(Save().currentCityID(), clearedStage, count);
    defeatMoonRankObj->SetActive(isRanked);
    if (isRanked) defeatMoonRankText->SetText(GameData::Instance().GetRankText(count + 1));
}

// Returns null when no line fits the city, stage and defeat count.
std::shared_ptr<const DialogueData> MainCanvasManager::GetRevengeDialogueData() {
    std::vector<std::string_view> candidates;
    for (const auto& line : GameData::Instance().defeatDialogueList) {
        if (Fits(*line, supportingMoneyUI->defeatCount())) candidates.push_back(line->dialogueID);
    }
    if (candidates.empty()) return nullptr;

    const int count = static_cast<int>(candidates.size());
    int index = Random::Decoration().Range(0, count);
    // A draw equal to the last index moves on by one and wraps: of three candidates, a second 2 in
    // a row becomes 0. With a single candidate the sum wraps back to 0, so that line repeats.
    if (index == m_LastRevengeDialogueIndex) index = (index + 1) % count;
    m_LastRevengeDialogueIndex = index;
    return GameData::Instance().dialogues.at(candidates[static_cast<size_t>(index)]);
}

Routine MainCanvasManager::DefeatDialogueCoro() {
    // One remark each time the defeat is shown; the wait keeps the routine's handle alive for that long, so that a
    // defeat shown again at once stops it rather than stacking a second line.
    ShowDefeatDialogue();
    co_await Seconds(defeatDialogueChangePeriod);
}

void MainCanvasManager::ShowDefeatDialogue() {
    const auto line = GetRevengeDialogueData();
    if (!line || IsOnMoon() || Dungeon::isDungeon) return;
    // The flag must be set before KeepOneOperatorLine, which does nothing without it.
    m_HasDefeatDialogue = true;
    KeepOneOperatorLine();
    defeatDialogueFaceImage->SetSprite(npcSpriteDictionary->GetSprite(line->talkerImage));
    defeatDialogueText->SetText(line->msg());
    defeatDialogueNameText->SetText(line->talkerName());
}

// The manager's existence is asked first, so that the question can be put when there is none.
bool MainCanvasManager::IsGuideSpeaking() {
    return TutorialManager::hasInstance() && TutorialManager::Instance().isRunning();
}

void MainCanvasManager::KeepOneOperatorLine() {
    // The operator says one thing at a time: a lesson's line, and then again her remark on the defeat. The remark
    // keeps its room meanwhile, so that nothing moves and the guide's arrow has a free place above the buttons.
    if (!m_HasDefeatDialogue) return;
    Widget::Of(*defeatDialogueObject)->opacity = IsGuideSpeaking() ? 0 : 1;
}

// Does nothing while the button is off, as before the card lesson. Full mana disables the button
// and hides the cost, so the cost is written just when there is something to fill.
void MainCanvasManager::UpdateManaRefillButton() {
    if (!manaRefillButton->IsActive()) return;
    const Mana& mana = Mana::Instance();
    manaRefillText->SetTextId(mana.isMax() ? MetaData::k_TextID_Max : MetaData::k_TextID_Charge);
    manaRefillButton->SetInteractable(!mana.isMax());
    manaRefillCostGroup->SetActive(!mana.isMax());
    if (mana.isMax()) return;
    manaRefillCostText->SetText(std::to_string(mana.fillCost()));
    // Too little rodad fades the cost but leaves the button pressable, so that a press can reach
    // ShowNotEnoughRodad.
    manaRefillCostGroup->SetOpacity(Save().rodad() < mana.fillCost() ? k_UnaffordableOpacity : 1);
}

// Mana goes on filling while the screen is up, so a press can arrive after it became full; it then
// costs nothing.
void MainCanvasManager::OnClickDefeatUICashManaRefill() {
    Mana& mana = Mana::Instance();
    if (mana.isMax()) return;
    if (!mana.canFillToMaxByCash()) return ShowNotEnoughRodad();
    mana.FillToMaxByCash();
    UIEffectManager::Instance().StartRodadUseEffect(manaRefillCostImage->Position());
}

// The boost's ad is requested as the popup opens, ahead of AcceptBoost, which shows it. The second
// callback requests the DefenseFailureReward ad instead.
void MainCanvasManager::OnClickDefeatBoostButton() {
    Events().onRequestAD.Raise(AdsType::DefenseFailureBoost);
    InGamePopupManager::Instance().OpenDefeatBoostPopup({this, &Self::AcceptBoost}, [] { PreloadSupportAd(); });
}

void MainCanvasManager::AcceptBoost() {
    // Within the boost's own lesson the boost comes without an ad, so that the lesson cannot stall
    // on one.
    if (TutorialManager::Instance().rootTutorialID() == MetaData::k_TutorialID_Defeat_Boost) {
        PreloadSupportAd();
        StartBoost();
        return;
    }
    AdsController& ads = *InGameManager::Instance().adsController;
    // An ad already on show turns a repeated press away. After that, any result but Finished
    // leaves the boost ungranted and its button in place.
    if (ads.isShow()) return;
    const auto onResult = [this](AdsResult result) {
        if (result == AdsResult::Finished) StartBoost();
    };
    ads.Show(AdsType::DefenseFailureBoost, {this, onResult}, {{AdViewLog::Reward::CategoryEtc, "DefenseFailureBoost"}});
}

void MainCanvasManager::StartBoost() {
    defeatBoostButton->SetActive(false);
    Boost::Start();
    Events().onBuyBoost.Raise();
}
