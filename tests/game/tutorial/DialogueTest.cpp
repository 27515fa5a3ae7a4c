/*
 * Checks how dialogue lines follow one another in their box: by taps, by themselves, page by page
 * or cut off by a skip. The lines are written straight into the tables and all use "BigLeft", so a
 * single box shows them; Shown reads it and Tap presses it. Lines link through nextDialogueID, and
 * a callback given with the first belongs to the whole chain.
 */
#include "engine/ui/Text.h"
#include "game/app/ApplicationManager.h"
#include "game/core/TimeManager.h"
#include "game/tutorial/Dialogue.h"
#include "tests/game/tutorial/TutorialTest.h"

namespace {

class DialogueTest : public TutorialTest {
protected:
    static DialogueManager& Queue() { return DialogueManager::Instance(); }
    static Dialogue& Box() { return *Queue().bigLeft; }
    static std::string Shown() { return Box().IsActive() ? Box().msgText->GetText() : "closed"; }

    static void AddLine(const std::string& text, DialogueData line) {
        line.dialogueType = "BigLeft";
        // The text is filed under the dialogue's own ID, so callers need not name a text.
        line.textID = line.dialogueID;
        Tables().text[line.textID] = text;
        Tables().dialogues[line.dialogueID] = Row(line);
    }

    static void AddThreeLines() {
        AddLine("one", {.dialogueID = "L1", .nextDialogueID = "L2", .useTimePause = true});
        AddLine("two", {.dialogueID = "L2", .nextDialogueID = "L3"});
        AddLine("three", {.dialogueID = "L3"});
    }

    static void Tap() {
        Box().OnClick();
        // The pause outlasts the short time in which a fresh line ignores taps, so the next Tap
        // counts.
        RunSeconds(0.4);
    }
};

TEST_F(DialogueTest, AChainCompletesItsStepOnceAfterItsLastBox) {
    AddThreeLines();
    AddChain("A", "Go", 0, {{.actionType = "Dialogue", .param0 = "L1"}, Wait(9), Wait(9)});
    Tutorial().Trigger("Go");
    EXPECT_TRUE(TimeManager::Instance().isPausedMonster());
    for (const char* text : {"one", "two", "three"}) {
        EXPECT_EQ(Shown(), text);
        EXPECT_EQ(Step(), "A1");
        EXPECT_TRUE(ApplicationManager::Instance().blockBackEvent);
        // The first click closes the line; the click in Tap, two frames later, falls on the
        // following one and must be ignored.
        Box().OnClick();  // The second of a double tap must not close the next line.
        RunFrames(2);
        Tap();
    }
    // Three boxes have closed but only one step is done; a completion for each box would have run
    // past A2.
    EXPECT_EQ(Step(), "A2");
    EXPECT_FALSE(ApplicationManager::Instance().blockBackEvent);
    EXPECT_FALSE(TimeManager::Instance().isPausedMonster());
}

TEST_F(DialogueTest, TheConverterChangesOnlyTheFirstLine) {
    AddThreeLines();
    Queue().AddDialogueWithID("L1", {}, [](const std::string& text) { return text + "!"; });
    EXPECT_EQ(Shown(), "one!");
    Tap();
    EXPECT_EQ(Shown(), "two");
}

TEST_F(DialogueTest, SkippingDropsTheRestAndRunsItsCallbackOnce) {
    AddThreeLines();
    int calls = 0;
    Queue().AddDialogueWithID("L1", [&calls] { ++calls; });
    Box().OnClickSkip();
    EXPECT_EQ(Shown(), "closed");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(TimeManager::Instance().isPausedMonster());

    Queue().AddDialogueWithID("L3");
    EXPECT_EQ(Shown(), "three");
    Tap();
    // Closing a later dialogue must not run the callback of the skipped one again.
    EXPECT_EQ(calls, 1);
}

TEST_F(DialogueTest, PagesTurnByThemselvesAndForcedTimeIgnoresTaps) {
    // The raw string holds a backslash and an r, which separate pages; the doubled one adds no
    // empty page, leaving A, B and C.
    AddLine(R"(A\rB\r\rC)", {.dialogueID = "P", .forceDialogueSec = 2, .autoCloseSec = 3});
    Queue().AddDialogueWithID("P");
    Tap();
    EXPECT_EQ(Shown(), "A");
    EXPECT_FALSE(Box().tapToContinueObject->IsActive());
    RunSeconds(2);
    Tap();
    EXPECT_EQ(Shown(), "B");
    // With the 0.4 s inside Tap, B has been up for 2.7 s of its 3 s; another 0.5 s takes it past
    // the limit and turns the page.
    RunSeconds(2.3);
    EXPECT_EQ(Shown(), "B");
    RunSeconds(0.5);
    EXPECT_EQ(Shown(), "C");
    RunSeconds(3.2);
    EXPECT_EQ(Shown(), "closed");
}

TEST_F(DialogueTest, ARandomRemarkIsNeverTheLastOneUnlessItIsAlone) {
    EXPECT_EQ(DialogueManager::GetRandomDialogueID(1, 0), 0);
    for (int draw = 0; draw < 50; ++draw) {
        // Of the remarks 0 to 2 the last one was 2, so just 0 and 1 may be drawn. Fifty draws make
        // a wrong one all but sure to appear.
        EXPECT_THAT(DialogueManager::GetRandomDialogueID(3, 2), testing::AnyOf(0, 1));
    }
}

}  // namespace
