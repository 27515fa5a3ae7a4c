#include "engine/input/Input.h"
#include "engine/render/View.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/Objects.h"

namespace {

/// From one tap to the next: about as fast as a keen player.
constexpr double k_TapSeconds = 0.1;
constexpr double k_SwipeSeconds = 0.15;
constexpr double k_DragSeconds = 0.5;
/// Resting before it lifts, a dragging finger flings nothing.
constexpr double k_RestSeconds = 0.2;
constexpr float k_PinchGap = 300;

Vec2 TakeTarget(Arguments& arguments) {
    if (arguments.NextIsNumber()) {
        const Vec2 point = arguments.TakePoint();
        if (!View::rect().Contains(point)) Fail("that point is outside the window");
        return point;
    }
    const Objects::Reach reach = Objects::ReachOf(arguments.TakeWord("an object or a point"));
    if (!reach.point) Fail("{}", reach.obstacle);
    return *reach.point;
}

void PressFor(Playthrough& play, Vec2 point, double seconds) {
    Input::Press(0, point);
    play.RunSeconds(std::max(seconds, Playthrough::k_FrameSeconds));
    Input::Release(0, point);
    play.RunFrames();
}

/// Calls `move` before each frame, with the share of the time that will then have passed.
void Glide(Playthrough& play, double seconds, const std::function<void(float)>& move) {
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / Playthrough::k_FrameSeconds)));
    for (int frame = 1; frame <= frames; ++frame) {
        move(static_cast<float>(frame) / static_cast<float>(frames));
        play.RunFrames();
    }
}

void Tap(Playthrough& play, Arguments& arguments) {
    const Arguments target = arguments;
    TakeTarget(arguments);
    const int times = arguments.Accept("times") ? arguments.TakeCount("a count") : 1;
    const double period = arguments.Accept("every") ? arguments.TakeSeconds() : k_TapSeconds;
    for (int tap = 0; tap < times; ++tap) {
        if (tap > 0) play.RunSeconds(period - 2 * Playthrough::k_FrameSeconds);
        Arguments again = target;
        PressFor(play, TakeTarget(again), 0);
    }
}

void DoubleTap(Playthrough& play, Arguments& arguments) {
    arguments.Require("tap");
    const Vec2 point = TakeTarget(arguments);
    PressFor(play, point, 0);
    PressFor(play, point, 0);
}

void Hold(Playthrough& play, Arguments& arguments) {
    const Vec2 point = TakeTarget(arguments);
    arguments.Require("for");
    PressFor(play, point, arguments.TakeSeconds());
}

Vec2 TakeDestination(Arguments& arguments, Vec2 from) {
    if (arguments.Accept("by")) return from + arguments.TakePoint() - View::FromPixel({0, 0});
    arguments.Require("to");
    if (arguments.NextIsNumber()) return arguments.TakePoint();
    return Objects::ScreenCenter(Objects::Find(arguments.TakeWord("an object or a point")));
}

void Stroke(Playthrough& play, Arguments& arguments, double usualSeconds, double restSeconds) {
    const Vec2 from = TakeTarget(arguments);
    const Vec2 to = TakeDestination(arguments, from);
    const double seconds = arguments.Accept("in") ? arguments.TakeSeconds() : usualSeconds;
    Input::Press(0, from);
    play.RunFrames();
    Glide(play, seconds, [&](float share) { Input::Move(0, Lerp(from, to, share)); });
    play.RunSeconds(restSeconds);
    Input::Release(0, to);
    play.RunFrames();
}

void Pinch(Playthrough& play, Arguments& arguments) {
    const Vec2 middle = TakeTarget(arguments);
    arguments.Require("by");
    const auto spread = static_cast<float>(arguments.TakeNumber("a distance"));
    const auto bothFingers = [&](void (*act)(int, Vec2), float share) {
        const Vec2 reach((k_PinchGap + spread * share) / 2, 0);
        act(0, middle - reach);
        act(1, middle + reach);
    };
    bothFingers(&Input::Press, 0);
    play.RunFrames();
    Glide(play, k_DragSeconds, [&](float share) { bothFingers(&Input::Move, share); });
    bothFingers(&Input::Release, 1);
    play.RunFrames();
}

void Wheel(Playthrough& play, Arguments& arguments) {
    const Vec2 point = TakeTarget(arguments);
    arguments.Require("by");
    Input::Wheel(point, static_cast<float>(arguments.TakeNumber("a number of notches")));
    play.RunFrames();
}

void Back(Playthrough& play, Arguments&) {
    Input::Back();
    play.RunFrames();
}

const Command k_Tap("tap", "TARGET [times N] [every TIME]",
                    "Taps an object or X Y; fails if the object is hidden, covered or disabled.", &Tap);
const Command k_Double("double", "tap TARGET", "Taps one spot twice, as fast as can be, whatever is there by then.",
                       &DoubleTap);
const Command k_Hold("hold", "TARGET for TIME", "Keeps a finger down.", &Hold);
const Command k_Swipe("swipe", "TARGET (to TARGET | by DX DY) [in TIME]", "A quick stroke that lifts while it moves.",
                      [](Playthrough& play, Arguments& arguments) { Stroke(play, arguments, k_SwipeSeconds, 0); });
const Command k_Drag("drag", "TARGET (to TARGET | by DX DY) [in TIME]", "A slow stroke that rests before it lifts.",
                     [](Playthrough& play, Arguments& words) { Stroke(play, words, k_DragSeconds, k_RestSeconds); });
const Command k_Pinch("pinch", "TARGET by DISTANCE", "Moves two fingers apart, or together if negative.", &Pinch);
const Command k_Wheel("wheel", "TARGET by NOTCHES", "Turns the mouse wheel; positive is away from the player.", &Wheel);
const Command k_Back("back", "", "Presses the back key.", &Back);

}  // namespace
