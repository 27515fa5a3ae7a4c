/*
 * Feeds a held button small steps of time and counts how often its action runs. Nothing but Update
 * moves its time on, so the results do not depend on a real clock.
 */
#include <gtest/gtest.h>

#include "game/city/screens/PressDownButton.h"

namespace {

void Hold(PressDownButton& button, int hundredths) {
    for (int frame = 0; frame < hundredths; ++frame) button.Update(0.01f);
}

TEST(PressDownButtonTest, ActsAtOnceThenAfterTheDelayThenQuickly) {
    int count = 0;
    PressDownButton button{.action = [&] { ++count; }};
    button.Press();
    Hold(button, 14);
    EXPECT_EQ(count, 1);
    Hold(button, 86);
    // One action on the press and eleven repeats, the first of them later than 0.14 s.
    EXPECT_EQ(count, 12);

    button.Release();
    Hold(button, 100);
    EXPECT_EQ(count, 12);
}

TEST(PressDownButtonTest, AnActionThatReleasesEndsTheHoldAndTheNextPressWaitsAgain) {
    int count = 0;
    PressDownButton button;
    button.action = [&] {
        // Releases the button from inside its own action, in the middle of an Update.
        if (++count == 2) button.Release();
    };
    button.Press();
    Hold(button, 100);
    EXPECT_EQ(count, 2);

    button.Press();
    Hold(button, 14);
    // The press itself adds the third action; a delay left over from the first hold would let a
    // fourth through.
    EXPECT_EQ(count, 3);
}

}  // namespace
