/*
 * Tries the level bar and the tab toggle on small layouts written in the tests, which hold just
 * the objects the widgets look up. For the bar, Count starts the animation, lets it finish and
 * counts the callbacks, after which the tests read the texts and the slider. The tab is switched
 * on and off by hand, and its effect is read from the two panels it chooses between.
 */
#include "engine/ui/Group.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/hud/InGameMainPanel.h"
#include "game/hud/InGameTabToggle.h"
#include "game/hud/LevelUI.h"
#include "tests/support/RulesTest.h"
#include "tests/support/UiTest.h"

namespace {

class LevelBarTest : public UiTest<RulesTest> {
protected:
    LevelBarTest() {
        Show(R"(<Widget id="level" with="LevelUI">
                  <Text id="levelText"/><Text id="expText"/><Widget id="maxObject"/>
                  <Widget id="expSlider" with="Slider"><Image id="bar"/></Widget>
                </Widget>)");
    }

    // Init has to come before the animation, since it supplies the numbers and the level-up
    // callback. Two seconds are enough for the count to end, so callers can check the final state
    // at once.
    void Count(int64_t amount, int64_t level, int64_t exp) {
        auto& bar = Find<LevelUI>("level");
        bar.Init(amount, level, exp, [this] { ++levelUps; });
        bar.StartIncreaseExpAni([this] { ++ends; });
        RunSeconds(2);
    }

    int levelUps = 0;
    int ends = 0;
};

TEST_F(LevelBarTest, CrossesALevelOnceAndCountsOnFromTheLifetimeTotal) {
    const int64_t second = SaveData::GetExpRequiredForNextLevel(2);
    const int64_t third = SaveData::GetExpRequiredForNextLevel(3);
    // Thresholds are lifetime totals. Five of the 20 points fill level 2 and 15 run on into level
    // 3, so the total ends at second + 15 and the slider at 15 / (third - second).
    Count(20, 2, second - 5);

    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Find<Text>("levelText").GetText(), "3");
    EXPECT_EQ(Find<Text>("expText").GetText(), std::to_string(second + 15));
    EXPECT_FLOAT_EQ(Find<Slider>("expSlider").Value(), 15.0f / static_cast<float>(third - second));
    EXPECT_FALSE(Find("maxObject").IsActive());
}

// The save gains the level as the total reaches the threshold, so the bar turns over on that very point: one later,
// the panel that counts it would show the old level full after the save had moved on.
TEST_F(LevelBarTest, TurnsOverOnTheThresholdAsTheSaveDoes) {
    const int64_t first = SaveData::GetExpRequiredForNextLevel(1);
    // IncreaseExp tells whether a level was gained: not at five below the threshold, but on
    // reaching it exactly. The bar is then given the same two steps.
    ASSERT_FALSE(Save().IncreaseExp(first - 5));
    ASSERT_TRUE(Save().IncreaseExp(5));

    Count(5, 1, first - 5);

    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(Find<Text>("levelText").GetText(), std::to_string(Save().level()));
    EXPECT_EQ(Find<Slider>("expSlider").Value(), 0);
}

TEST_F(LevelBarTest, StaysFullAtTheHighestLevel) {
    Count(20, Save().maxLevel(), 0);

    // Neither count can be negative, so a sum of zero means that neither callback came, although
    // 20 points were handed in.
    EXPECT_EQ(levelUps + ends, 0);
    EXPECT_EQ(Find<Slider>("expSlider").Value(), 1);
    EXPECT_TRUE(Find("maxObject").IsActive());
}

using HudTabsTest = UiTest<>;

TEST_F(HudTabsTest, ATabSelectsItsPanelOnceHoweverOftenItWasShown) {
    Show(R"x(<Widget with="InGameMainPanel" panelCanvasGroupArray="first second">
               <Widget id="first" with="Group"/><Widget id="second" with="Group"/>
               <Image id="tab" with="Toggle InGameTabToggle" onColor="#ff0000" selectCallback="ActivePanel(1)">
                 <Text id="tabText"/>
               </Image>
             </Widget>)x");
    auto& tab = Find<InGameTabToggle>("tab");
    int selections = 0;
    tab.selectCallback.Add([&] { ++selections; });
    // Hiding and showing the tab again must not hook up its handlers a second time; if it did, one
    // selection would be counted twice. Being shown does not select the panel either.
    tab.SetActive(false);
    tab.SetActive(true);
    EXPECT_EQ(Find("second").opacity, 0);

    tab.SetIsOn(true);
    EXPECT_EQ(Find<Text>("tabText").color, tab.onColor);
    // ActivePanel counts from zero, so 1 stands for the second panel. The first one must also stop
    // taking input, or it could catch touches meant for the other.
    EXPECT_EQ(Find("second").opacity, 1);
    EXPECT_FALSE(Find<Group>("first").blocksInput);

    tab.SetIsOn(false);
    // Switching off is not a selection, so the count stays at the one from switching on.
    EXPECT_EQ(selections, 1);
}

}  // namespace
