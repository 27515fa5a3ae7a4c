/*
 * Runs the time-machine page. Enabling it hands Init to GameBase as a callback for when the game's
 * start is done; Init builds the grid through Load, then refreshes the reward and the artifacts. A
 * change in time shards redraws the artifact part only. The draw goes from its button through a
 * confirm popup to ArtifactLots, and the trip from its button through a dialogue to the trip
 * popup.
 */
#include "game/hq/timetravel/TimeTravelPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ads/OfferwallManager.h"
#include "game/app/GameBase.h"
#include "game/city/hq/HQPopupManager.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/Stats.h"
#include "game/core/StringUtils.h"
#include "game/core/TextFormat.h"
#include "game/hq/artifacts/ArtifactItem.h"
#include "game/state/ArtifactTrade.h"
#include "game/state/SaveData.h"
#include "game/state/StatisticsManager.h"
#include "game/tables/GameData.h"
#include "game/tutorial/DialogueManager.h"
#include "game/tutorial/TutorialManager.h"

DEFINE_COMPONENT(TimeTravelPanel)

void TimeTravelPanel::OnCreated() {
    timeTravelButton->onClick.Add(this, &TimeTravelPanel::OnTimeTravelButtonClick);
    lotsButton->onClick.Add(this, &TimeTravelPanel::OnLotsButtonClick);
    Events().onChangeTimeShard.Add(this, &TimeTravelPanel::RefreshArtifacts);
}

void TimeTravelPanel::OnEnabled() {
    GameBase::Instance().AddStartGameDoneCallback({this, &TimeTravelPanel::Init});
    contentScrollRect->ScrollToStart();
    OfferwallManager::RequestPlacement(OfferwallPlacement::Timemachine_Enter);
}

void TimeTravelPanel::OnDisabled() {
    CancelCalls();
    if (!Save().isLoaded()) return;
    // The new marks go when the page is disabled, not when an item is tapped, so they stay through
    // the whole visit.
    Save().RemoveArtifactNewMarks();
    Save().SaveArtifactNewMarks();
}

void TimeTravelPanel::Init() {
    Load();
    Refresh();
}

void TimeTravelPanel::Refresh() {
    RefreshReward();
    RefreshArtifacts();
}

void TimeTravelPanel::Load() {
    // The exchange sets the flag and returns its old value, so the items are made once even though
    // Init is registered at each enabling.
    if (std::exchange(m_IsLoaded, true)) return;
    for (const auto& [artifactID, data] : GameData::Instance().artifacts) {
        const auto item = Instantiate<ArtifactItem>(artifactItemPrefab, contentTransform.Get());
        artifactItemList.push_back(item);
        item->Init(artifactID, this);
    }
    contentScrollRect->ScrollToStart();
}

void TimeTravelPanel::RefreshReward() {
    const int lockLevel = GameData::ConstantInt(MetaData::k_ConstantID_TimeTravelLevel);
    // The lock covers levels strictly below the constant: were it 30, level 29 would be locked and
    // level 30 open.
    levelLockObject->SetActive(Save().level() < lockLevel);
    levelLockText->SetText(FormatGameText("HQ_TimeTravelLock", lockLevel));
    timeTravelRewardText->SetText(FormatNumber(Save().TimeShardRewardByTimeTravel()));
    timeTravelCountText->SetText(FormatNumber(
        static_cast<int64_t>(StatisticsManager::Instance().GetStatistics(MetaData::k_Statistics_TimeTravel))));
}

void TimeTravelPanel::RefreshArtifacts() {
    // The shard event can arrive while the page is inactive or before the grid exists. Skipping it
    // loses nothing, as Init refreshes everything after the next enabling.
    if (!IsActive() || !m_IsLoaded) return;
    const size_t owned = Save().GetArtifacts().size();
    const size_t all = GameData::Instance().artifacts.size();
    artifactCountText->SetText(FormatWith("{0} / {1}", {owned, all}));
    // The stat is a multiplier, shown as the percentage above 1: 1.25 gives 25.
    teamEffectText->SetText(FormatGameText(
        "HQ_ArtifactTeamEffectFormat", FormatNumber((Stats::Instance().Get(Stats::Key::ArtifactDamage) - 1) * 100)));
    ownTimeShardText->SetText(FormatNumber(Save().timeShard()));
    costTimeShardText->SetText("(" + FormatNumber(Save().GetArtifactLotsCost()) + ")");
    // With every artifact owned, say 12 of 12, there is nothing left to draw and the button goes.
    lotsButton->SetActive(owned < all);
    lotsButton->SetDimmed(Save().timeShard() < Save().GetArtifactLotsCost());
    for (const Ref<ArtifactItem>& item : artifactItemList) item->Refresh();
}

void TimeTravelPanel::OnTimeTravelButtonClick() {
    // A lesson holds the save back, and a trip that cannot be saved would come undone on the next start.
    if (TutorialManager::Instance().isRunning()) return;
    DialogueManager& dialogues = DialogueManager::Instance();
    dialogues.AddDialogueWithID(dialogues.dialogueID_TimeTravelStart, {this, &TimeTravelPanel::OpenTimeTravelPopup});
}

void TimeTravelPanel::OpenTimeTravelPopup() {
    HQPopupManager::Instance().OpenTimeTravelPopup();
}

void TimeTravelPanel::OnLotsButtonClick() {
    HQPopupManager::Instance().OpenArtifactLotsPopup(FormatNumber(Save().GetArtifactLotsCost()),
                                                     {this, &TimeTravelPanel::ArtifactLots});
}

void TimeTravelPanel::ArtifactLots() {
    const std::string artifactID = ArtifactTrade::Draw(TutorialManager::Instance().isRunning());
    // An empty ID means that nothing was drawn, so neither the result popup nor the event follows.
    if (artifactID.empty()) return;
    // The counts, the price and the grid are redrawn at once; the popup's callback later runs the
    // full Refresh, which includes the trip's reward.
    RefreshArtifacts();
    HQPopupManager::Instance().OpenGainArtifactPopup(artifactID, {this, &TimeTravelPanel::Refresh});
    Events().onArtifactGet.Raise();
}
