/*
 * Turns rows of the dialogue table into queued jobs and shows them one at a time.
 * AddDialogueWithID queues a whole chain, AddDialogue opens the first job if no box is open, and
 * each box that closes calls OnCloseDialogue and then OpenNext. m_Opened stays set from the first
 * job until OpenNext finds the queue empty, and it decides whether a new job opens or waits. The
 * second half feeds the same queue with random remarks when a boss has appeared or a gate has
 * opened.
 */
#include "game/tutorial/DialogueManager.h"

#include "engine/os/Random.h"
#include "game/app/ApplicationManager.h"
#include "game/app/GameBase.h"
#include "game/battle/InGameManager.h"
#include "game/battle/monster/Monster.h"
#include "game/city/BuildingManager.h"
#include "game/core/EventManager.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/state/StatisticsManager.h"
#include "game/tables/GameData.h"
#include "game/tables/SpriteDictionary.h"
#include "game/tutorial/Dialogue.h"
#include "game/tutorial/DialogueSoundManager.h"
#include "game/tutorial/TutorialManager.h"

DEFINE_COMPONENT(DialogueManager)

namespace {
constexpr int k_QuietBossStage = 10;

std::vector<std::string> DialogueIDsContaining(std::string_view part) {
    std::vector<std::string> ids = GameData::Instance().dialogues.keys();
    // Matches the part anywhere in the id, not only at its start.
    std::erase_if(ids, [part](const std::string& id) { return id.find(part) == std::string::npos; });
    return ids;
}

bool IsQuietBossStage() {
    return StatisticsManager::Instance().GetStatistics(MetaData::k_Statistics_TimeTravel) == 0 &&
           Save().currentCityID() == MetaData::k_CityID_Tokyo && Save().stage() == k_QuietBossStage;
}

// A boss counts as unmet while a tutorial row for it exists and is unfinished; without such a row
// it counts as met.
bool IsFirstMeeting(const std::string& monsterID) {
    const std::string tutorialID = MetaData::k_TutorialID_BossAppear_Prefix + monsterID;
    return GameData::Instance().tutorials.contains(tutorialID) && !Save().IsFinishedTutorial(tutorialID);
}
}  // namespace

void DialogueManager::OnCreated() {
    GameBase::Instance().AddStartGameDoneCallback({this, &DialogueManager::OnStartGameDone});
    if (!InGameManager::hasInstance()) return;
    InGameManager::Instance().onCompleteStart.Add(this, [this] {
        if (Dungeon::isDungeon) return;
        BuildingManager::Instance().onCompleteOpenGate.Add(this, &DialogueManager::OnCompleteOpenGate);
    });
}

void DialogueManager::OnDestroyed() {
    // The back key and the voice outlive the scene.
    if (m_Opened && ApplicationManager::hasInstance()) ApplicationManager::Instance().blockBackEvent = false;
    if (m_Opened && DialogueSoundManager::hasInstance()) DialogueSoundManager::Instance().StopAllSounds();
    PrefabSingleton::OnDestroyed();
}

// The queue

void DialogueManager::AddDialogueWithID(std::string_view dialogueID, Callback callback, StringConverter msgConverter) {
    const Table<DialogueData>& dialogues = GameData::Instance().dialogues;
    // Walks the rows by nextDialogueID until none is found, so an unknown id queues nothing. A
    // chain must not lead back to itself, or the walk would never end.
    for (auto row = dialogues.GetOrDefault(dialogueID); row; row = dialogues.GetOrDefault(row->nextDialogueID)) {
        std::string msg = row->msg();
        if (const StringConverter convert = std::exchange(msgConverter, nullptr)) msg = convert(msg).value_or(msg);
        // Stored before AddDialogue, which may close the line at once when skipping. It hangs on
        // the row with an empty nextDialogueID, so a chain has to end in one for its callback to
        // run.
        if (row->nextDialogueID.empty() && callback) callBackDict.emplace(row->dialogueID, callback);
        AddDialogue({.dialogueID = row->dialogueID,
                     .type = GetDialogueType(row->dialogueType),
                     .face = npcSpriteDictionary->GetSprite(row->talkerImage),
                     .msg = std::move(msg),
                     .talkerName = row->talkerName(),
                     .autoCloseSec = row->autoCloseSec,
                     .forceTimeSec = row->forceDialogueSec,
                     .useTimePause = row->useTimePause,
                     .speed = row->speed});
    }
}

void DialogueManager::AddDialogue(Job job) {
    m_DialogueQueue.push_back(std::move(job));
    if (!m_Opened) OpenNext();
}

void DialogueManager::OpenNext() {
    while (!m_DialogueQueue.empty()) {
        // Set before any callback runs: a skipped line's callback may add lines, and AddDialogue
        // then only queues them for this loop instead of calling OpenNext again.
        m_Opened = true;
        const Job job = std::move(m_DialogueQueue.front());
        m_DialogueQueue.pop_front();
        if (m_Skip) {
            OnCloseDialogue(job.dialogueID);
            continue;
        }
        GetDialogue(job.type).Open(job);
        // A small box completes the tutorial step as it opens, while a big one leaves that to the
        // end of the queue and blocks the back key meanwhile.
        if (job.type == DialogueType::Small) {
            TutorialManager::Instance().InvokeTutorialComplete();
        } else {
            ApplicationManager::Instance().blockBackEvent = true;
        }
        return;
    }
    m_Opened = false;
    // Skipping lasts until the queue is empty, so lines queued afterwards are shown again.
    m_Skip = false;
    TutorialManager::Instance().InvokeTutorialComplete();
    ApplicationManager::Instance().blockBackEvent = false;
    DialogueSoundManager::Instance().StopAllSounds();
}

void DialogueManager::OnCloseDialogue(const std::string& id) {
    // A chain that is queued twice has two callbacks under one id, and each close takes the oldest.
    const auto entry = callBackDict.lower_bound(id);
    // Extracted before the call, so the callback can queue the same chain again without meeting
    // its own entry.
    if (entry != callBackDict.end() && entry->first == id) callBackDict.extract(entry).mapped()();
}

void DialogueManager::TestDialogueWithID() {
    AddDialogueWithID(testDialogueID);
}

Dialogue& DialogueManager::GetDialogue(DialogueType type) const {
    if (type == DialogueType::Small) return *small;
    return type == DialogueType::BigLeft ? *bigLeft : *bigRight;
}

DialogueManager::DialogueType DialogueManager::GetDialogueType(std::string_view name) {
    DialogueType type{};
    ParseValue(name, type);
    return type;
}

// Remarks on the battle

void DialogueManager::OnStartGameDone() {
    m_MidBossDialogueIDList = DialogueIDsContaining(MetaData::k_DialogueIDBossPrefix);
    m_NewBuildDialogueIDList = DialogueIDsContaining(MetaData::k_DialogueIDNewBuildPrefix);
    Events().onMonsterAppearComplete.Add(this, &DialogueManager::OnMonsterAppearComplete);
}

void DialogueManager::OnMonsterAppearComplete() {
    const Monster& monster = Monster::Instance();
    if (!monster.isBoss() || Dungeon::isDungeon || Save().IsCurrentCityDefeated()) return;
    if (IsQuietBossStage() || IsFirstMeeting(monster.monsterID)) return;
    AddRandomDialogue(m_MidBossDialogueIDList, m_LastMidBossDialogueIndex);
}

void DialogueManager::OnCompleteOpenGate() {
    if (TutorialManager::Instance().isRunning() || Save().IsCurrentCityDefeated()) return;
    AddRandomDialogue(m_NewBuildDialogueIDList, m_LastNewBuildDialogueIndex);
}

void DialogueManager::AddRandomDialogue(const std::vector<std::string>& list, int& lastIndex) {
    if (list.empty()) return;
    lastIndex = GetRandomDialogueID(static_cast<int>(list.size()), lastIndex);
    AddDialogueWithID(list[static_cast<size_t>(lastIndex)]);
}

int DialogueManager::GetRandomDialogueID(int count, int last) {
    // Also keeps the modulo below from dividing by zero.
    if (count == 0) return 0;
    // With count 3 and last 2, a draw of 2 becomes 3 % 3 = 0. With count 1 the result is 0 each
    // time, and a last of -1 matches no draw.
    const int index = Random::Decoration().Range(0, count);
    return (index == last ? index + 1 : index) % count;
}
