#include "game/state/SaveData.h"
#include "tests/game/tutorial/TutorialTest.h"

namespace {

/// The card lesson's two chains, each a single wait.
class CardLessonTest : public TutorialTest {
protected:
    CardLessonTest() {
        AddChain("Tutorial_Card_0", "Stage_Tokyo_New", 11, {Wait(9)});
        AddChain("Tutorial_AssignCard_0", "SelectCard", 0, {Wait(9)});
    }

    /// The lesson that the city's entry starts, if any.
    static std::string EnterCity() {
        Tutorial().OnEnterCityComplete();
        return Tutorial().rootTutorialID();
    }
};

TEST_F(CardLessonTest, StartsOverForACardThatNoDeckHoldsWhileEitherChainIsUnfinished) {
    EXPECT_EQ(EnterCity(), "");
    Save().AddKaijuCard("Card_Skitter");
    EXPECT_EQ(EnterCity(), "Tutorial_Card_01");
    // Entering again does not queue it twice.
    EXPECT_EQ(EnterCity(), "Tutorial_Card_01");
    RunSeconds(9.5);
    EXPECT_EQ(Tutorial().rootTutorialID(), "");
    EXPECT_TRUE(Save().IsFinishedTutorial("Tutorial_Card_01"));

    // Its first chain done, the second still to come: the lesson leads through the first again.
    EXPECT_EQ(EnterCity(), "Tutorial_Card_01");
}

TEST_F(CardLessonTest, LeavesADeckThatHoldsACardAndAFinishedLesson) {
    Save().AddKaijuCard("Card_Skitter");
    const auto card = Save().GetKaijuCard("Card_Skitter");
    card->SetCity(Save().currentCityID(), 0);
    EXPECT_EQ(EnterCity(), "");

    card->city()->RemoveCard(card->cardID);
    card->UnsetCity();
    Save().AddFinishedTutorial("Tutorial_Card_01");
    Save().AddFinishedTutorial("Tutorial_AssignCard_01");
    EXPECT_EQ(EnterCity(), "");
}

}  // namespace
