/*
 * Checks how tutorial chains are started, queued, saved and ended. A chain waits under a trigger
 * key and a value; a call to Trigger, a statistic or the coins can set it off, and its steps then
 * run in order while saving is held back. Step names the current step by chain and number, such as
 * "A2", and the tests let time pass to move it on. The guide tests follow a real button into the
 * indicator group and back to its row.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/EventManager.h"
#include "game/core/TimeManager.h"
#include "game/state/StatisticsManager.h"
#include "game/tutorial/TutorialButton.h"
#include "game/tutorial/TutorialIndicatorGroup.h"
#include "tests/game/tutorial/TutorialTest.h"

namespace {

class TutorialManagerTest : public TutorialTest {
protected:
    /// A hidden button between two others, listed as the guide "Mission".
    Ref<Button> AddGuidedButton() {
        // The neighbours are there to show whether the row closes up when the guided button is
        // taken out.
        const auto screen = Build(R"(<Canvas><Row>
            <Widget id="before" size="100"/>
            <Widget id="guided" size="100" with="Button TutorialButton" buttonID="Mission" active="false"/>
            <Widget id="after" size="100"/>
        </Row></Canvas>)");
        const auto guided = screen->FindDescendant("guided");
        // The guide finds its button through this list, by the buttonID that matches the step's
        // param0. Search::All is needed because the indicator group is inactive while no guide is
        // shown.
        Tutorial().tutorialIndicatorInfoList.push_back({screen->Get<Canvas>(),
                                                        screens->GetInChildren<TutorialIndicatorGroup>(Search::All),
                                                        guided->Get<TutorialButton>()});
        AddChain("G", "Go", 0, {{.actionType = "Guide", .param0 = "Mission", .save = true}});
        return guided->Get<Button>();
    }
};

TEST_F(TutorialManagerTest, MatchingChainsRunWholeInSheetOrderAndOnlyOnce) {
    AddChain("A", "Go", 2, {Wait(1), Wait(1)});
    AddChain("B", "Go", 2, {Wait(1)});
    // The value must match exactly here: 3 does not start chains that ask for 2.
    Tutorial().Trigger("Go", 3);
    EXPECT_FALSE(Tutorial().isRunning());

    Tutorial().Trigger("Go", 2);
    for (const char* step : {"A1", "A2", "B1"}) {
        EXPECT_EQ(Step(), step);
        EXPECT_TRUE(Save().ignoreSave);
        RunSeconds(1.05);
    }
    Tutorial().Trigger("Go", 2);
    EXPECT_FALSE(Tutorial().isRunning());
    Restart();
    // A finished chain is recorded under its first step, so A2 does not appear in the list.
    EXPECT_THAT(Save().GetTutorial(), testing::ElementsAre("A1", "B1"));
}

TEST_F(TutorialManagerTest, AChainTriggeredAgainWhileItRunsIsNotRunTwice) {
    AddChain("A", "Go", 0, {Wait(1), Wait(1)});
    AddChain("B", "Later", 0, {Wait(1)});
    Tutorial().Trigger("Go", 0);
    RunSeconds(0.5);
    Tutorial().Trigger("Go", 0);
    // B stands in the queue behind A, so a second run of A would show up as A1 where B1 is
    // expected.
    Tutorial().Trigger("Later", 0);
    for (const char* step : {"A1", "A2", "B1"}) {
        EXPECT_EQ(Step(), step);
        // The steps change about 1, 2 and 3 s after the trigger, and the checks fall at 0.5, 1.55
        // and 2.6 s, well inside each step.
        RunSeconds(1.05);
    }
    EXPECT_FALSE(Tutorial().isRunning());
}

TEST_F(TutorialManagerTest, AChainThatDoesNotSaveLeavesSavingBlocked) {
    // With false the step does not save: the chain counts as finished in memory, but SaveAll
    // writes nothing and the restart forgets it.
    AddChain("A", "Go", 0, {Wait(0, false)});
    Tutorial().Trigger("Go");
    RunFrames(3);
    EXPECT_TRUE(Save().IsFinishedTutorial("A1"));
    Save().SaveAll();
    Restart();
    EXPECT_FALSE(Save().IsFinishedTutorial("A1"));
}

TEST_F(TutorialManagerTest, ADiscardedChainFreesSavingOnlyAfterTheOpening) {
    AddChain("A", "Go", 0, {Wait(9)});
    // The order matters, since a finished tutorial cannot be taken back for the other case.
    for (const bool isOpeningOver : {false, true}) {
        if (isOpeningOver) Save().AddFinishedTutorial(MetaData::k_TutorialID_FirstUpgrade);
        Tutorial().Trigger("Go");
        // Destroying the screens in the middle of the 9 s wait discards the chain, which is still
        // unfinished and can be triggered again in the next round.
        screens->Destroy();
        RunFrames();
        EXPECT_EQ(Save().ignoreSave, !isOpeningOver);
        screens = Instantiate(Assets::Get<Template>("Tutorial"));
    }
}

TEST_F(TutorialManagerTest, CoinChainsWaitForAtLeastTheirAmount) {
    AddChain("Dear", "Coin", 500, {Wait(0)});
    // The cheaper chain is listed second, so a dearer one ahead of it must not hold it up. 300
    // coins are enough for it alone; 200 more bring the other within reach.
    AddChain("Cheap", "Coin", 100, {Wait(0)});
    Tutorial().Init();
    Save().IncreaseCoin(NumberSet(300.0));
    RunSeconds(1);
    EXPECT_THAT(Save().GetTutorial(), testing::ElementsAre("Cheap1"));
    Save().IncreaseCoin(NumberSet(200.0));
    RunSeconds(0.2);
    EXPECT_TRUE(Save().IsFinishedTutorial("Dear1"));
}

TEST_F(TutorialManagerTest, StatisticsTriggerExceptForTheCurrentStage) {
    const std::string stageKey = "Stage_" + Save().currentCityID();
    AddChain("S", stageKey, 4, {Wait(9)});
    AddChain("B", "BossDie", 1, {Wait(9)});
    // The statistic reaches the very value that S asks for. Had it started S, its wait of 9 s
    // would still be running and the step would be S1.
    StatisticsManager::Instance().SetStatistics(stageKey, 4);
    StatisticsManager::Instance().IncreaseStatistics("BossDie", 1);
    EXPECT_EQ(Step(), "B1");
}

TEST_F(TutorialManagerTest, AnIdleCompletionBlocksInputForASecondButCutsNoLaterStepShort) {
    const Canvas& canvas = *AddGuidedButton()->Object().GetInParents<Canvas>();
    // No chain is running, so this completion has no step to end and just blocks input for a
    // second: still closed after 0.9 s, open after 1.1 s.
    Tutorial().InvokeTutorialComplete();
    RunSeconds(0.9);
    EXPECT_FALSE(canvas.takesInput);
    RunSeconds(0.2);
    EXPECT_TRUE(canvas.takesInput);

    AddChain("T", "Tap", 0, {{.actionType = "TapCount", .param0 = "2", .param1 = "Ok"}});
    // This leaves a completion pending as T begins. After 2 s it has run out and must not have
    // ended T1, which needs its two taps.
    Tutorial().InvokeTutorialComplete();
    Tutorial().Trigger("Tap");
    RunSeconds(2);
    EXPECT_TRUE(canvas.takesInput);
    Events().onTap.Raise();
    RunFrames(3);
    EXPECT_EQ(Step(), "T1");
    Events().onTap.Raise();
    RunFrames(3);
    EXPECT_FALSE(Tutorial().isRunning());
}

TEST_F(TutorialManagerTest, AButtonGuideWaitsForItsButtonLiftsItAndPutsItBack) {
    const Ref<Button> button = AddGuidedButton();
    SceneObject& row = *button->Object().Parent();
    Tutorial().Trigger("Go");
    // The button is still inactive, so the guide waits and must not pause the battle, or the
    // player would be stuck.
    RunSeconds(2);
    EXPECT_FALSE(TimeManager::Instance().isPausedMonster());

    button->SetActive(true);
    RunFrames();
    // Taken one frame after the button appears, before the guide lifts it; layout needs that frame
    // to place it.
    const Vec2 place = button->Position(), neighbour = row.FindDescendant("after")->Position();
    RunSeconds(0.6);
    // The button now hangs under the indicator group, yet neither it nor its neighbour may seem to
    // move.
    EXPECT_TRUE(button->Object().GetInParents<TutorialIndicatorGroup>());
    EXPECT_EQ(button->Position(), place);
    EXPECT_EQ(row.FindDescendant("after")->Position(), neighbour);
    EXPECT_TRUE(TimeManager::Instance().isPausedMonster());

    button->Click();
    RunFrames(3);
    // Back between "before" and "after", at index 1, and not appended to the end of the row.
    EXPECT_EQ(&row.Child(1), &button->Object());
    EXPECT_EQ(button->Position(), place);
    EXPECT_FALSE(TimeManager::Instance().isPausedMonster());
    EXPECT_FALSE(Tutorial().isRunning());
}

TEST_F(TutorialManagerTest, AGuideThatSomethingElseCompletesIsWithdrawn) {
    const Ref<Button> button = AddGuidedButton();
    button->SetActive(true);
    Tutorial().Trigger("Go");
    // The step is completed in the frame in which it began, so a guide still on its way must not
    // lift the button or pause anything afterwards.
    Tutorial().InvokeTutorialComplete();
    RunFrames(3);
    EXPECT_FALSE(button->Object().GetInParents<TutorialIndicatorGroup>());
    EXPECT_FALSE(screens->GetInChildren<TutorialIndicatorGroup>());
    EXPECT_FALSE(TimeManager::Instance().isPausedBuildingUnit());
}

}  // namespace
