#include "game/tutorial/Dialogue.h"
#include "game/tutorial/DialogueManager.h"
#include "tests/support/RulesTest.h"

namespace {

using ShippedChainsTest = RulesTest;

// The first upgrade's guide pauses the battle, so a player who could not pay would wait for ever.
TEST_F(ShippedChainsTest, AChainThatOffersAPurchaseStartsWhenItCanBePaid) {
    Save().SetCurrentCityID(MetaData::k_CityID_Tokyo);
    Save().AddCity(MetaData::k_CityID_Tokyo);
    const std::tuple<const char*, const char*, int> offers[] = {
        {MetaData::k_TutorialID_FirstUpgrade, MetaData::k_BuildingID_Main, 1},
        {"Tutorial_NewBuilding_01", "Barracks", 0}};
    for (const auto& [chain, building, level] : offers) {
        Save().AddBuilding(building, level, 0);
        const double price = Save().CalculateUpgradeCost(building, 1).ToDouble();
        const double trigger = Tables().tutorials.at(chain)->triggerValue.ToDouble();
        EXPECT_GE(trigger, price) << chain;
        EXPECT_LT(trigger, price * 1.1) << chain;
    }
}

/// A stretch of a chain in which the player does nothing but read: the boxes read, and the seconds that the tables
/// make them wait since their last tap.
struct Stretch {
    int boxes = 0;
    double seconds = 0;

    /// A big box waits for a tap, after the time for which it ignores taps; a small one closes by itself.
    void Read(const DialogueData& line) {
        boxes += static_cast<int>(Dialogue::SplitPages(line.msg()).size());
        if (DialogueManager::GetDialogueType(line.dialogueType) == DialogueManager::DialogueType::Small) {
            seconds += line.autoCloseSec;
        } else {
            seconds = line.forceDialogueSec;
        }
    }
};

RowPtr<TutorialData> NextStep(const TutorialData& step) {
    const auto& steps = GameData::Instance().tutorials;
    return steps.contains(step.nextTutorialID) ? steps.at(step.nextTutorialID) : nullptr;
}

// The tables alone cannot say how long a camera takes to arrive: the play scripts time those. A newcomer who
// reads three boxes in a row, or waits 15 s with nothing to tap, stops listening.
TEST_F(ShippedChainsTest, EveryChainIsBrisk) {
    const std::set<std::string> asksForATap = {"Guide",          "GuideBuilding", "GuideUpgrade",
                                               "GuideConstruct", "TapCount",      "OpenCityMoneyPopup"};
    for (const auto& [id, first] : Tables().tutorials) {
        if (first->triggerKey.empty()) continue;
        Stretch stretch;
        for (RowPtr<TutorialData> step = first; step; step = NextStep(*step)) {
            if (step->actionType == "Dialogue") {
                for (auto line = step->param0; !line.empty(); line = Tables().dialogues.at(line)->nextDialogueID) {
                    stretch.Read(*Tables().dialogues.at(line));
                }
            } else if (asksForATap.contains(step->actionType)) {
                stretch = {};
            }
            EXPECT_LE(stretch.boxes, 2) << step->tutorialID;
            EXPECT_LT(stretch.seconds, 15) << step->tutorialID;
            stretch.seconds += step->afterDelay;
        }
    }
}

}  // namespace
