/*
 * Presses, drags and taps at points of a 720 x 1280 screen and checks which control receives them
 * and how many clicks follow. ShowAndCount puts up a markup and counts the clicks of the button
 * with id x, so a markup passed to it must hold one. An unanchored widget sits in the middle, at
 * (360,640), which is where most taps go.
 */
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "tests/support/UiTest.h"

namespace {
const std::string k_Button = "<Widget id='x' with='Button' sound='none' size='100'/>";

class ControlTest : public UiTest<> {
protected:
    void ShowAndCount(const std::string& markup) {
        // The previous case's screen is hidden first, as the cases put their buttons on the same
        // spot.
        if (screen) screen->SetActive(false);
        Show(markup);
        // Long enough after the last case's tap that this one is no double tap.
        RunSeconds(0.5);
        clicks = 0;
        Find<Button>("x").onClick.Add([this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(ControlTest, OnlyWhatIsMeantToBlockAClickDoes) {
    // What is written later lies on top, so a solid widget blocks only when it follows the button,
    // while a canvas with a higher order covers it from any place. A button that is switched off
    // still swallows the tap. A canvas that takes no input does not pass that on to a canvas
    // inside it. A clipped part cannot be hit, and a tap on a solid child counts for the button
    // around it.
    const std::pair<std::string, int> cases[] = {
        {k_Button + "<Widget/>", 1},
        {k_Button + "<Widget solid='true'/>", 0},
        {"<Widget solid='true'/>" + k_Button, 1},
        {k_Button + "<Widget with='Button' interactable='false'/>", 0},
        {k_Button + "<Group blocksInput='false'><Widget solid='true'/></Group>", 1},
        {"<Group interactable='false'>" + k_Button + "</Group>", 0},
        {"<Canvas order='1' solid='true'/>" + k_Button, 0},
        {"<Canvas order='1' solid='true' takesInput='false'/>" + k_Button, 1},
        {"<Canvas takesInput='false'><Canvas>" + k_Button + "</Canvas></Canvas>", 1},
        {"<Widget anchor='left' size='100' clip='true'><Widget at='310,0'>" + k_Button + "</Widget></Widget>", 0},
        {"<Widget id='x' with='Button' sound='none' size='9'><Widget size='200' solid='true'/></Widget>", 1},
    };
    for (const auto& [markup, expected] : cases) {
        ShowAndCount(markup);
        Tap({360, 640});
        EXPECT_EQ(clicks, expected) << markup;
    }
}

TEST_F(ControlTest, ADimmedControlLooksSwitchedOffButIsNot) {
    ShowAndCount(k_Button);
    Button& button = Find<Button>("x");
    const auto looksOff = [&] {
        DrawList list;
        // A fresh paint for each call, so that the flag read back was set by this PrepareFace and
        // not by an earlier one.
        WidgetPaint paint;
        button.PrepareFace(list, paint);
        return paint.isDisabled;
    };
    EXPECT_FALSE(looksOff());
    button.SetDimmed(true);
    EXPECT_TRUE(looksOff());
    Tap({360, 640});
    EXPECT_EQ(clicks, 1);
    button.SetDimmed(false);
    EXPECT_FALSE(looksOff());
}

TEST_F(ControlTest, AWorldCanvasIsPressedThroughTheCamera) {
    screen = Build("<Canvas world='true' position='1,2'>" + k_Button + "</Canvas>");
    // The canvas lies at (1,2) in the world and is hit 100 to the right and 200 above the middle,
    // so one world unit is 100 screen units here.
    EXPECT_EQ(Input::TargetAt({460, 840}).receiver.Get(), &Find("x").Object());
    EXPECT_FALSE(Input::TargetAt({360, 640}).receiver);
}

TEST_F(ControlTest, APressIsNoClickWhenItSlidesOffOrIsCoveredOrCancelled) {
    ShowAndCount(k_Button + "<Widget id='cover' solid='true' active='false'/>");
    // The button reaches to x = 410, so at 600 the finger is off it, and it looks normal again
    // while still held. The second press is cancelled, and the third is released over a cover that
    // appeared meanwhile.
    Drag({360, 640}, {600, 640});
    EXPECT_EQ(Find<Button>("x").GetState(), Control::State::Normal);
    Input::Release(0, {600, 640});
    Input::Press(0, {360, 640});
    Input::CancelTouches();
    Input::Press(0, {360, 640});
    RunFrames();
    EXPECT_EQ(Find<Button>("x").GetState(), Control::State::Pressed);
    Find("cover").SetActive(true);
    Input::Release(0, {360, 640});
    RunFrames();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlTest, TheSecondTapOfADoubleTapMissesAControlThatTheFirstPutUnderIt) {
    // Dropping the last two characters removes the closing "/>", so that one more attribute can be
    // added.
    ShowAndCount("<Widget id='opener' with='Button' sound='none' size='100'/>" +
                 k_Button.substr(0, k_Button.size() - 2) + " active='false'/>");
    Find<Button>("opener").onClick.Add([this] { Find("x").Object().SetActive(true); });
    const Vec2 middle = Middle("opener");
    Tap(middle);
    // The point lies well inside the new button, which reaches 50 from the middle, but a control
    // that has just appeared under a tap cannot be hit yet.
    EXPECT_FALSE(Input::TargetAt(middle + Vec2(20, 0)).receiver);
    Tap(middle + Vec2(20, 0));
    EXPECT_EQ(clicks, 0);
    // A moment later it has been seen, and a tap means it.
    RunSeconds(0.3);
    EXPECT_EQ(Input::TargetAt(middle).receiver.Get(), &Find("x").Object());
    Tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlTest, AQuickPlayerReachesAControlThatCameUnderTheFingerOnceItCouldBeSeen) {
    // The opener is held as a finger does; the second press comes 0.15 s after the lift, as in a double tap, or
    // 0.25 s after it, as a player who saw the new button and tapped it.
    for (const auto& [pause, expected] : {std::pair(0.15, 0), {0.25, 1}}) {
        ShowAndCount("<Widget id='opener' with='Button' sound='none' size='100'/>" +
                     k_Button.substr(0, k_Button.size() - 2) + " active='false'/>");
        Find<Button>("opener").onClick.Add([this] { Find("x").Object().SetActive(true); });
        const Vec2 middle = Middle("opener");
        Input::Press(0, middle);
        RunSeconds(0.1);
        // The opener clicks on release, so the new button appears now and the pause counts from
        // here, not from the press.
        Input::Release(0, middle);
        RunSeconds(pause);
        Tap(middle);
        EXPECT_EQ(clicks, expected) << pause;
    }
}

TEST_F(ControlTest, AClickMayHideDestroyOrReparentItsButton) {
    const std::pair<std::function<void(SceneObject&)>, int> cases[] = {
        {[](SceneObject& button) { button.SetActive(false); }, 1},
        {[](SceneObject& button) { button.Parent()->Destroy(); }, 1},
        {[this](SceneObject& button) { button.SetParent(screen, Keep::WorldPlace); }, 2},
    };
    for (const auto& [deed, expected] : cases) {
        ShowAndCount("<Row>" + k_Button + "</Row>");
        Find<Button>("x").onClick.Add([this, &act = deed] { act(Find("x").Object()); });
        for (int tap = 0; tap < 2; ++tap) {
            // No frame runs between the two taps, so a destroyed button is still waiting for its
            // removal and must already refuse the second one. The reparented button keeps its
            // place and takes both.
            Input::Press(0, {360, 640});
            Input::Release(0, {360, 640});
        }
        RunFrames(2);
        EXPECT_EQ(clicks, expected);
    }
}

TEST_F(ControlTest, AGroupKeepsOneToggleOnAndTurnsTheOldOneOffFirst) {
    Show(
        "<Row with='ToggleGroup'><Repeat each='a b'><Widget id='{item}' with='Toggle' sound='none' "
        "size='100'/></Repeat></Row>");
    std::string log;
    for (const char* id : {"a", "b"}) {
        Find<Toggle>(id).onValueChanged.Add(
            [&log, id](bool isOn) { log += fmt::format("{}{} ", id, isOn ? '+' : '-'); });
    }
    for (const char* id : {"a", "b", "b"}) Tap(Middle(id));
    // The old toggle reports off before the new one reports on. The third tap, on the toggle that
    // is already on, changes nothing and reports nothing.
    EXPECT_EQ(log, "a+ a- b+ ");
}

TEST_F(ControlTest, AListTakesDragsAlongItsAxisAndSpringsBack) {
    ShowAndCount("<Widget id='view' with='ScrollView' size='200'><Column>" + k_Button +
                 "<Widget height='400'/><Widget id='last' height='100'/></Column></Widget>");
    auto& view = Find<ScrollView>("view");
    const Vec2 start = Middle("x");
    // A sideways drag is not along the list's axis, and 30 stays within the button, so the release
    // is a click.
    Drag(start, start + Vec2(30, 0));
    Input::Release(0, start + Vec2(30, 0));
    RunFrames();
    EXPECT_EQ(clicks, 1);

    Drag(start, start - Vec2(0, 200));
    // Pulling down at the top goes past the end, which gives a negative position until the release
    // lets it spring back to 0.
    EXPECT_LT(view.NormalizedPosition(), 0);
    Input::Release(0, start - Vec2(0, 200));
    RunSeconds(1);
    EXPECT_EQ(view.NormalizedPosition(), 0);

    Drag(start, start + Vec2(0, 130));
    const float lifted = view.NormalizedPosition();
    Input::Release(0, start + Vec2(0, 130));
    RunSeconds(0.2);
    // The content is 100 + 400 + 100 = 600 high in a view of 200, which leaves 400 to scroll, so a
    // drag of 130 gives 0.325. The list then coasts on after the release, and the button under the
    // finger gets no click.
    EXPECT_NEAR(lifted, 130.0f / 400, 0.001f);
    EXPECT_GT(view.NormalizedPosition(), lifted + 0.1f);
    EXPECT_EQ(clicks, 1);

    view.Reveal(Find("last"));
    EXPECT_NEAR(view.NormalizedPosition(), 1, 0.001f);
}
}  // namespace
