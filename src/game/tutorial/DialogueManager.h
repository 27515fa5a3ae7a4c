#pragma once

#include <deque>
#include <map>

#include "engine/render/Sprite.h"
#include "engine/scene/PrefabSingleton.h"

class Dialogue;
class SpriteDictionary;

/// Queues the lines of the "Dialogue" sheet and shows them one after another. Whenever the queue runs empty it
/// completes the running tutorial step.
class DialogueManager : public PrefabSingleton<DialogueManager> {
public:
    /// The big boxes stop the flow of play; the small one does not.
    enum class DialogueType { BigLeft, BigRight, Small };
    /// Gives the message to show instead, or nothing to keep it.
    using StringConverter = std::function<std::optional<std::string>(const std::string&)>;

    /// One queued line.
    struct Job {
        std::string dialogueID;
        DialogueType type = DialogueType::BigLeft;
        SpritePtr face;
        std::string msg;
        std::string talkerName;
        float autoCloseSec = 0;
        float forceTimeSec = 0;
        bool useTimePause = false;
        float speed = 0;
    };

    Ref<SpriteDictionary> npcSpriteDictionary;
    Ref<Dialogue> bigLeft;
    Ref<Dialogue> bigRight;
    Ref<Dialogue> small;
    std::string dialogueID_TimeTravelStart;
    std::string dialogueID_TimeTravelEnd;
    std::string dialogueID_HQButtonBlock;
    std::string testDialogueID = "Dialogue_01_01";

    /// Queues the chain that starts at the id. The callback runs when its last line has closed or was skipped; the
    /// converter applies to the first line only.
    void AddDialogueWithID(std::string_view dialogueID, Callback callback = {}, StringConverter msgConverter = {});
    void AddDialogue(Job job);
    void OpenNext();
    void OnCloseDialogue(const std::string& id);
    void TestDialogueWithID();

    Dialogue& GetDialogue(DialogueType type) const;
    /// Throws for a name that is no kind of box.
    static DialogueType GetDialogueType(std::string_view name);
    /// An index below `count`, never `last` when there is a choice.
    static int GetRandomDialogueID(int count, int last);

    /// While set, the rest of the queue is dropped.
    bool skip() const { return m_Skip; }
    void SetSkip(bool skip) { m_Skip = skip; }
    bool isOpened() const { return m_Opened; }

    COMPONENT(DialogueManager, Component,
              FIELDS(npcSpriteDictionary, bigLeft, bigRight, small, dialogueID_TimeTravelStart,
                     dialogueID_TimeTravelEnd, dialogueID_HQButtonBlock, testDialogueID),
              ACTIONS(TestDialogueWithID))

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnStartGameDone();
    void OnMonsterAppearComplete();
    void OnCompleteOpenGate();
    void AddRandomDialogue(const std::vector<std::string>& list, int& lastIndex);

    std::vector<std::string> m_MidBossDialogueIDList;
    int m_LastMidBossDialogueIndex = -1;
    std::vector<std::string> m_NewBuildDialogueIDList;
    int m_LastNewBuildDialogueIndex = -1;
    std::deque<Job> m_DialogueQueue;
    std::multimap<std::string, Callback> callBackDict;
    bool m_Opened = false;
    bool m_Skip = false;
};
