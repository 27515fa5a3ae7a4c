/*
 * Checks how the headquarters' top panel follows the coins in the save data. The panel keeps a
 * target that its text eases towards: an ordinary gain moves the target at once, while a silent
 * one leaves it behind until OnCoinAbsorbFinished reports the landing.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/city/hq/HQTopPanel.h"
#include "game/core/MetaData.h"
#include "tests/support/RulesTest.h"
#include "tests/support/UiTest.h"

namespace {

class HQTopPanelTest : public UiTest<RulesTest> {
protected:
    HQTopPanelTest() {
        // Added before the panel is shown, so that its text starts at 1000 without easing.
        Save().IncreaseCoin(1000);
        Show(R"(<Widget id="panel" with="HQTopPanel" coinAnimator="coinTextMesh" rodadAnimator="rodadText">
                  <Text id="levelText"/><Widget id="expMaxObject"/>
                  <Widget id="expSlider" with="Slider"><Image id="bar"/></Widget>
                  <Text id="coinTextMesh" with="Animator"/><Text id="rodadText" with="Animator"/>
                </Widget>)");
    }

    HQTopPanel& Panel() const { return Find<HQTopPanel>("panel"); }
    std::string Shown() const { return Find<Text>("coinTextMesh").GetText(); }
};

TEST_F(HQTopPanelTest, AGainWithItsEventEasesToTheWalletAndItsLandingAddsNothingMore) {
    EXPECT_EQ(Shown(), NumberSet(1000).ToString());
    Save().IncreaseCoin(100);
    EXPECT_EQ(Panel().targetCoin(), NumberSet(1100));
    RunSeconds(1);
    EXPECT_EQ(Shown(), NumberSet(1100).ToString());

    // The target already stands at the wallet's 1100, so the landing must not raise it to 1200.
    Panel().OnCoinAbsorbFinished(100);
    EXPECT_EQ(Panel().targetCoin(), NumberSet(1100));
}

TEST_F(HQTopPanelTest, ASilentGainWaitsForItsIconsToLand) {
    // The second argument makes the gain silent: the wallet has 1100 while the text stays at 1000.
    Save().IncreaseCoin(100, true);
    RunSeconds(1);
    EXPECT_EQ(Shown(), NumberSet(1000).ToString());

    Panel().OnCoinAbsorbFinished(100);
    RunSeconds(1);
    EXPECT_EQ(Shown(), NumberSet(1100).ToString());
}

TEST_F(HQTopPanelTest, ASpendLargerThanTheGapLeavesTheTargetAtTheWallet) {
    Save().IncreaseCoin(500, true);
    // The wallet goes 1000 + 500 - 100 = 1400, and the target is there right after the spend, with
    // no landing reported.
    Save().DecreaseCoin(100);
    EXPECT_EQ(Panel().targetCoin(), Save().coin());
    EXPECT_EQ(Save().coin().ToString(), NumberSet(1400).ToString());
}

TEST_F(HQTopPanelTest, TheBarIsFullWhereNoLevelHasExperienceToEarn) {
    Tables().constants[MetaData::k_ConstantID_LevelExpFactor] = 0.5;
    RunSeconds(0.2);
    EXPECT_EQ(Find<Slider>("expSlider").Value(), 1);
}

}  // namespace
