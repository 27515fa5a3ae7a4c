/*
 * Feeds presses, moves and wheel turns to the input system and checks which gestures come out. The
 * fixture listens to six touch events, appends each one's word and finger index to a log, and
 * keeps the latest gesture for each word. Input is reported when frames run, so a test makes its
 * input calls first, then runs time and compares the log.
 */
#include "engine/input/HitBox.h"
#include "tests/support/UiTest.h"

namespace {
class GestureTest : public UiTest<> {
protected:
    GestureTest() {
        Input::Events& on = Input::On();
        const std::pair<Event<Gesture>*, const char*> events[] = {
            {&on.onTouchStart, "start"}, {&on.onTouchDown, "down"}, {&on.onTouchUp, "up"},
            {&on.onTap, "tap"},          {&on.onSwipe, "swipe"},    {&on.onPinch, "pinch"}};
        for (const auto& [event, name] : events) {
            event->Add([this, word = name](const Gesture& gesture) {
                log += fmt::format("{}{} ", word, gesture.fingerIndex);
                last[word] = gesture;
            });
        }
    }

    // Hands back what was logged and leaves the log empty, so the next check sees only its own
    // events.
    std::string Frame() {
        RunFrames();
        return std::exchange(log, {});
    }

    std::string log;
    std::map<std::string, Gesture> last;
};

TEST_F(GestureTest, ATapInsideOneFrameStillReportsEveryStage) {
    Input::Press(0, {10, 10});
    Input::Release(0, {12, 10});
    // Both calls come before a frame runs. The number of down reports is left open, but there must
    // be at least one.
    EXPECT_THAT(Frame(), testing::MatchesRegex("start0 (down0 )+up0 tap0 "));
}

TEST_F(GestureTest, ASwipeReportsOnceAFrameAndIsNoTap) {
    Input::Press(0, {10, 10});
    Frame();
    Input::Move(0, {40, 10});
    Input::Move(0, {60, 10});
    EXPECT_EQ(Frame(), "down0 swipe0 ");
    // The two moves are merged into one swipe from 10 to 60, so the delta is 50.
    EXPECT_EQ(last["swipe"].delta, Vec2(50, 0));
    EXPECT_EQ(Frame(), "down0 ");
    Input::Release(0, {60, 10});
    EXPECT_EQ(Frame(), "up0 ");
}

TEST_F(GestureTest, TwoFingersOrTheWheelPinch) {
    Input::Press(0, {100, 100});
    Input::Press(1, {200, 100});
    EXPECT_EQ(Frame(), "start0 down0 start1 down1 ");
    Input::Move(1, {260, 100});
    EXPECT_EQ(Frame(), "pinch0 down0 down1 ");
    // The fingers were 100 apart and are now 160 apart, which makes a pinch of 60.
    EXPECT_FLOAT_EQ(last["pinch"].pinch, 60);
    Input::CancelTouches();
    EXPECT_EQ(Frame(), "up0 up1 ");

    Input::Wheel({100, 100}, -1);
    // The wheel has no release call, so its pinch must end with an up by itself within this time.
    RunSeconds(0.5);
    EXPECT_EQ(log, "pinch0 up0 ");
    EXPECT_LT(last["pinch"].pinch, 0);
}

TEST_F(GestureTest, PicksTheNearerWorldObjectUnlessUiCoversIt) {
    const auto far = Build("<HitBox size='4' position='0,1'/>");
    const auto near = Build("<HitBox radius='1'/>");
    Show("<Widget id='cover' anchor='fill-right' width='300' solid='true'/>");
    int taps = 0;
    near->Get<HitBox>()->onTap.Add([&] { ++taps; });

    Tap({360, 640});
    EXPECT_EQ(last["tap"].picked.Get(), near.Get());
    // This point is off the circle of near but still inside the wider box of far.
    Tap({270, 730});
    EXPECT_EQ(last["tap"].picked.Get(), far.Get());
    EXPECT_FALSE(last["tap"].isOverUi);
    Tap({430, 640});
    EXPECT_FALSE(last["tap"].picked);
    EXPECT_TRUE(last["tap"].isOverUi);
    // Only the first tap counts for near; the second picked far and the third landed on the cover.
    EXPECT_EQ(taps, 1);
}
TEST_F(GestureTest, APressWhoseUiIsTakenAwayEndsWithoutReachingWhatLiesBehind) {
    Show("<Widget id='list' anchor='fill-bottom' height='400' solid='true'/>");
    SceneObject& list = *screen->FindDescendant("list");
    EXPECT_FALSE(Input::IsUsing(list, 1));

    Input::Press(0, {360, 200});
    Frame();
    EXPECT_TRUE(Input::IsUsing(list, 0));
    list.SetActive(false);
    // The finger is still down when its list disappears. The press stays marked as over UI even at
    // y 700, above the list's height of 400, and its release gives no tap.
    Input::SwallowPresses();
    Input::Move(0, {360, 700});
    EXPECT_EQ(Frame(), "down0 ");
    EXPECT_TRUE(last["down"].isOverUi);
    Input::Release(0, {360, 700});
    EXPECT_EQ(Frame(), "up0 ");

    // The number is how many seconds a use still counts after it ended: the release is recent
    // enough here, but not after another 1.1 s.
    EXPECT_TRUE(Input::IsUsing(list, 1));
    RunSeconds(1.1);
    EXPECT_FALSE(Input::IsUsing(list, 1));
    Tap({360, 200});
    EXPECT_EQ(log, "start0 down0 up0 tap0 ");
}
}  // namespace
