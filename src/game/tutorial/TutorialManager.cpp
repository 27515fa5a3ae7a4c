#include "game/tutorial/TutorialManager.h"

#include <algorithm>
#include <array>

#include "engine/markup/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "game/ads/OfferwallManager.h"
#include "game/battle/monster/Monster.h"
#include "game/city/screens/InfoPopup.h"
#include "game/core/EventManager.h"
#include "game/core/ListUtils.h"
#include "game/hud/MainCanvasManager.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/state/StatisticsManager.h"
#include "game/tables/GameData.h"
#include "game/tutorial/TutorialButton.h"
#include "game/tutorial/TutorialCommand.h"
#include "game/tutorial/TutorialIndicatorGroup.h"
#include "game/ui/BasePopup.h"
#include "game/ui/PopupController.h"
#include "game/ui/popups/NoticeBoard.h"

DEFINE_COMPONENT(TutorialManager)

namespace {
constexpr double k_CoinPollSeconds = 0.1;
constexpr double k_IdleCompletionSeconds = 1;
constexpr std::string_view k_IdleCompletion = "IdleCompletion";
/// Raised by a screen for its own lesson, which is about that screen and so starts over it.
constexpr std::array<std::string_view, 3> k_ScreenTriggers{MetaData::k_TutorialTriggerType_SelectHero,
                                                           MetaData::k_TutorialTriggerType_SelectCard,
                                                           MetaData::k_TutorialTriggerType_Costume};

RowPtr<TutorialData> Step(std::string_view id) {
    return GameData::Instance().tutorials.at(id);
}

std::string StageKey() {
    return MetaData::k_Statistics_StagePrefix + Save().currentCityID();
}
}  // namespace

void TutorialManager::OnStarted() {
    StatisticsManager::Instance().onChanged.Add(this, &TutorialManager::OnStatisticsChanged);
    EventManager& events = Events();
    events.onMonsterAppearComplete.Add(this, &TutorialManager::OnMonsterAppearComplete);
    events.onChangeStage.Add(this, &TutorialManager::OnChangeStage);
    events.onFinishFeverBonus.Add(this, &TutorialManager::OnFinishFeverBonus);
    events.onSurvivorSpawn.Add(this, &TutorialManager::OnSurvivorSpawn);
    events.onCardUse.Add(this, [this] { Trigger(MetaData::k_TutorialTriggerType_UseCard); });
    events.onSurvivorRescue.Add(this, [this] { Trigger(MetaData::k_TutorialTriggerType_SurvivorRescue); });
}

void TutorialManager::OnDestroyed() {
    // A discarded chain must not leave saving blocked. Before the opening is over, though, a saved game would come back
    // to a city in which nothing spawns.
    if (m_IsTutorialRunning && SaveData::hasInstance() &&
        Save().IsFinishedTutorial(MetaData::k_TutorialID_FirstUpgrade)) {
        Save().ignoreSave = false;
    }
    PrefabSingleton::OnDestroyed();
}

void TutorialManager::Init() {
    GetAllTutorialActivator();
    Trigger(MetaData::k_TutorialTriggerType_GameStart);
    StartRoutine(CoinPollCoro());
}

bool TutorialManager::IsRootRunningOrFinished(std::string_view tutorialID) const {
    return m_RootTutorialID == tutorialID || Save().IsFinishedTutorial(tutorialID);
}

// The queue

void TutorialManager::Trigger(std::string_view key, double value) {
    for (const auto& [id, row] : GameData::Instance().tutorials) {
        if (row->triggerKey == key && row->triggerValue == NumberSet(value) && !Save().IsFinishedTutorial(id)) {
            Enque(*row);
        }
    }
}

void TutorialManager::Enque(const TutorialData& row) {
    // A screen's own lesson goes ahead of one that waits for that screen to close.
    const bool goesFirst = m_IsWaitingForPopups && !m_IsTutorialRunning && IsScreenLesson(row);
    if (row.tutorialID == m_RootTutorialID) m_RequeuedWhileRunning.insert(row.tutorialID);
    auto place = goesFirst ? m_NextTutorialIDQueue.begin() : m_NextTutorialIDQueue.end();
    for (std::string id = row.tutorialID; !id.empty(); id = Step(id)->nextTutorialID) {
        place = std::next(m_NextTutorialIDQueue.insert(place, id));
    }
    if (goesFirst) m_IsWaitingForPopups = false;
    if (m_IsTutorialRunning) return;
    // A completion that was reported while nothing ran must not cut this chain's first step short.
    CancelCalls(k_IdleCompletion);
    SetActiveAllUIRaycaster(true);
    StartNextTutorial();
}

void TutorialManager::StartNextTutorial() {
    DropFinishedChains();
    if (m_NextTutorialIDQueue.empty()) {
        TriggerHeroTutorial();
        TriggerTimeTravelTutorial();
        return;
    }
    // A new lesson waits for the popups that the player has open, rather than speak over them or point under them.
    if (m_IsWaitingForPopups) return;
    if (m_RootTutorialID.empty() && IsKeptWaitingByPopups(*Step(m_NextTutorialIDQueue.front()))) {
        m_IsWaitingForPopups = true;
        return;
    }
    m_RunningTutorialID = std::move(m_NextTutorialIDQueue.front());
    m_NextTutorialIDQueue.pop_front();
    m_IsTutorialRunning = true;
    Save().ignoreSave = true;
    if (m_RootTutorialID.empty()) m_RootTutorialID = m_RunningTutorialID;
    DoTutorialWithID(m_RunningTutorialID);
}

bool TutorialManager::IsScreenLesson(const TutorialData& row) {
    return std::ranges::find(k_ScreenTriggers, row.triggerKey) != k_ScreenTriggers.end();
}

bool TutorialManager::IsKeptWaitingByPopups(const TutorialData& row) {
    if (IsScreenLesson(row)) return false;
    // The city's list stays open while the battle goes on, and the lessons that need it closed close it themselves.
    BasePopup* cityList = InGamePopupManager::hasInstance() ? InGamePopupManager::Instance().infoPopup.Get() : nullptr;
    const Ref<PopupController> cityLayer = cityList ? cityList->popupController() : nullptr;
    const auto isInTheWay = [&](const Ref<BasePopup>& popup) { return popup.Get() != cityList; };
    const auto isAboutToOpen = [&](const Ref<PopupController>& layer) {
        return layer.Get() != cityLayer.Get() && layer->isOpening() && Canvas::IsDrawn(layer->Object());
    };
    return std::ranges::any_of(BasePopup::AllShown(), isInTheWay) ||
           std::ranges::any_of(World::FindAll<PopupController>(), isAboutToOpen);
}

void TutorialManager::DropFinishedChains() {
    // A chain queued again while it ran is over by its second turn, which would find the screens it leads through
    // changed; all the more once popups have kept it waiting.
    if (!m_RootTutorialID.empty()) return;
    while (!m_NextTutorialIDQueue.empty() && Save().IsFinishedTutorial(m_NextTutorialIDQueue.front()) &&
           m_RequeuedWhileRunning.erase(m_NextTutorialIDQueue.front()) > 0) {
        std::string id = m_NextTutorialIDQueue.front();
        while (!id.empty() && !m_NextTutorialIDQueue.empty() && m_NextTutorialIDQueue.front() == id) {
            m_NextTutorialIDQueue.pop_front();
            id = Step(id)->nextTutorialID;
        }
    }
}

void TutorialManager::OnFrame() {
    // A lesson that popups kept waiting starts once they are gone.
    if (!m_IsWaitingForPopups) return;
    if (!m_NextTutorialIDQueue.empty() && IsKeptWaitingByPopups(*Step(m_NextTutorialIDQueue.front()))) return;
    m_IsWaitingForPopups = false;
    if (!m_IsTutorialRunning) StartNextTutorial();
}

void TutorialManager::DoTutorialWithID(std::string_view id) {
    DoAction(*Step(id));
}

void TutorialManager::DoAction(const TutorialData& row) {
    const TutorialCommand* command = TutorialCommand::Find(row.actionType);
    if (!command) return;
    command->run(*this, row);
    if (command->completion == TutorialCommand::Completion::AtOnce) InvokeTutorialComplete();
}

void TutorialManager::InvokeTutorialComplete() {
    SetActiveAllUIRaycaster(false);
    if (m_IsTutorialRunning) {
        CallAfter(Step(m_RunningTutorialID)->afterDelay, {this, &TutorialManager::OnTutorialComplete});
    } else {
        CallAfter(k_IdleCompletionSeconds, {this, &TutorialManager::OnTutorialComplete}, k_IdleCompletion);
    }
}

void TutorialManager::OnTutorialComplete() {
    EndGuide();
    SetActiveAllUIRaycaster(true);
    if (!m_IsTutorialRunning) return;

    OfferwallManager::SendFunnelTutorial(m_RunningTutorialID);
    if (const auto row = Step(m_RunningTutorialID); row->nextTutorialID.empty()) {
        Save().ignoreSave = !row->save;
        Save().AddFinishedTutorial(m_RootTutorialID);
        Save().SaveAll();
        m_RunningTutorialID.clear();
        m_RootTutorialID.clear();
        m_IsTutorialRunning = false;
    }
    StartNextTutorial();
}

// Triggers

Routine TutorialManager::CoinPollCoro() {
    RowList<TutorialData> pending;
    for (const auto& [id, row] : GameData::Instance().tutorials) {
        if (row->triggerKey == MetaData::k_TutorialTriggerType_Coin && !Save().IsFinishedTutorial(id)) {
            pending.push_back(row);
        }
    }
    while (!pending.empty()) {
        co_await Seconds(k_CoinPollSeconds);
        const auto due =
            std::ranges::find_if(pending, [](const auto& row) { return row->triggerValue <= Save().coin(); });
        if (due == pending.end()) continue;
        const RowPtr<TutorialData> row = *due;
        pending.erase(due);
        Enque(*row);
    }
}

void TutorialManager::OnEnterCityComplete() {
    Trigger(MetaData::k_TutorialTriggerType_EnterCityPrefix + Save().currentCityID());
    ResumeCardLesson();
    TriggerHeroTutorial();
    TriggerTimeTravelTutorial();
}

void TutorialManager::ResumeCardLesson() {
    // The lesson begins with a stage that is behind the player by then, and leads through two chains: one cut short by
    // a quit would never come again, and would leave the first card out of every deck.
    if (Save().IsFinishedTutorial(MetaData::k_TutorialID_Card) &&
        Save().IsFinishedTutorial(MetaData::k_TutorialID_AssignCard)) {
        return;
    }
    if (m_RootTutorialID == MetaData::k_TutorialID_Card ||
        Contains(m_NextTutorialIDQueue, MetaData::k_TutorialID_Card)) {
        return;
    }
    const auto& cards = Save().GetKaijuCards();
    const bool holdsCard = std::ranges::any_of(cards, [](const auto& entry) { return entry.second->own(); });
    const bool isDeckEmpty = std::ranges::all_of(Save().GetDispatchedKaijuCards(), &std::string::empty);
    if (holdsCard && isDeckEmpty) Enque(*Step(MetaData::k_TutorialID_Card));
}

void TutorialManager::TriggerHeroTutorial() {
    // Its guide points at the hero button, which neither the first city nor a dungeon offers to a newcomer.
    if (Save().IsFinishedTutorial(MetaData::k_TutorialID_EnterCity_London) &&
        !Save().IsFinishedTutorial(MetaData::k_TutorialID_Hero) && !Dungeon::isDungeon &&
        MainCanvasManager::IsHeroButtonShown()) {
        Trigger(MetaData::k_TutorialTriggerType_StartHero);
    }
}

void TutorialManager::TriggerTimeTravelTutorial() {
    const auto row = Step(MetaData::k_TutorialID_TimeTravel);
    if (Save().IsFinishedTutorial(row->tutorialID)) return;
    if (NumberSet(static_cast<double>(Save().level())) >= row->triggerValue) {
        Trigger(row->triggerKey, row->triggerValue.ToDouble());
    }
}

void TutorialManager::OnChangeStage() {
    Trigger(StageKey(), Save().stage());
}

void TutorialManager::OnStatisticsChanged(const std::string& key, double value) {
    if (key != StageKey()) Trigger(key, value);
}

void TutorialManager::OnMonsterAppearComplete() {
    const Monster& monster = Monster::Instance();
    if (monster.isTorvanax()) return Trigger(MetaData::k_TutorialTriggerType_TorvanaxAppearPrefix + monster.monsterID);
    if (monster.isBoss()) Trigger(MetaData::k_TutorialTriggerType_BossAppearPrefix + monster.monsterID);
    Trigger(MetaData::k_TutorialTriggerType_EnemyAppear, Save().stage());
}

void TutorialManager::OnFinishFeverBonus() {
    if (Save().isTorvanaxReady()) {
        Trigger(MetaData::k_TutorialTriggerType_TorvanaxWarningPrefix + Save().nextTorvanaxID());
    }
    const Monster& monster = Monster::Instance();
    if (monster.isTorvanax()) Trigger(MetaData::k_TutorialTriggerType_TorvanaxRewardPrefix + monster.monsterID);
}

void TutorialManager::OnSurvivorSpawn(Vec2 position) {
    m_SurvivorPosition = position;
    Trigger(MetaData::k_TutorialTriggerType_SurvivorSpawn);
}
