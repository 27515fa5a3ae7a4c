/*
 * Turns a script's words into touches, wheel turns and key presses. Most gestures settle their
 * target with TakeTarget and hand the point to Finger; the wheel and the keys go to Input directly
 * and then run frames so that the game can respond. Words are consumed from left to right, so the
 * order of the Take calls is the command's syntax. One thing outlives a command: the spot where a
 * held drag left its finger, which `lift` needs.
 */
#include <optional>
#include <utility>

#include "engine/input/Input.h"
#include "engine/render/View.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/Finger.h"
#include "tools/playtest/Objects.h"

namespace {

/// From one tap to the next: about as fast as a keen player.
constexpr double k_TapSeconds = 0.1;

/// A player takes a moment to see a control that has just come on screen, and the game ignores a tap sooner than that
/// at the spot of the last one, as the second of a double tap: an object out of reach is given that moment.
constexpr double k_GlanceSeconds = 0.35;

// Consumes the target's words and returns a point to touch. A bare point must lie in the window; a
// named object must be within reach, and the last obstacle found is the reason given if it never
// is.
Vec2 TakeTarget(Playthrough& play, Arguments& arguments) {
    if (arguments.NextIsNumber()) {
        const Vec2 point = arguments.TakePoint();
        if (!View::rect().Contains(point)) Fail("that point is outside the window");
        return point;
    }
    const Word& name = arguments.TakeWord("an object or a point");
    Objects::Reach reach = Objects::ReachOf(name);
    // An object within reach at once costs no frames. Otherwise it is looked up again after each
    // step, and the time is counted in nominal frames, not by a clock: at 0.1 s a frame, that
    // would be four more looks.
    for (double waited = 0; !reach.point && waited < k_GlanceSeconds; waited += Playthrough::k_FrameSeconds) {
        play.RunFrames();
        reach = Objects::ReachOf(name);
    }
    if (!reach.point) Fail("{}", reach.obstacle);
    return *reach.point;
}

void Tap(Playthrough& play, Arguments& arguments) {
    // A copy that still stands at the target's words, so that each tap can read them again and
    // follow an object that has moved.
    const Arguments target = arguments;
    // The point is dropped: this call moves on to the options, and fails before the first tap if
    // the target is out of reach.
    TakeTarget(play, arguments);
    const int times = arguments.Accept("times") ? arguments.TakeCount("a count") : 1;
    const double period = arguments.Accept("every") ? arguments.TakeSeconds() : k_TapSeconds;
    for (int tap = 0; tap < times; ++tap) {
        // The period runs from tap to tap, so the two frames allowed for the tap itself come off
        // the wait: 0.1 s at 0.02 s a frame leaves 0.06 s.
        if (tap > 0) play.RunSeconds(period - 2 * Playthrough::k_FrameSeconds);
        Arguments again = target;
        Finger(play).Tap(TakeTarget(play, again));
    }
}

void DoubleTap(Playthrough& play, Arguments& arguments) {
    arguments.Require("tap");
    // Looked up just once, unlike in Tap: a second TakeTarget might run frames between the two
    // taps.
    const Vec2 point = TakeTarget(play, arguments);
    Finger(play).Tap(point);
    Finger(play).Tap(point);
}

void Hold(Playthrough& play, Arguments& arguments) {
    const Vec2 point = TakeTarget(play, arguments);
    arguments.Require("for");
    const double seconds = arguments.TakeSeconds();
    const int fingers = arguments.Accept("with") ? arguments.TakeCount("a number of fingers") : 1;
    if (fingers > 1) arguments.Require("fingers");
    if (fingers < 1 || fingers > Input::k_MaxFingers) Fail("a hand has 1 to {} fingers here", Input::k_MaxFingers);
    Finger(play).Hold(point, seconds, fingers);
}

Vec2 TakeDestination(Arguments& arguments, Vec2 from) {
    // A point carries the view's origin with it, so the place of pixel (0, 0) is taken off to
    // leave a pure shift. If pixel (0, 0) lies at (-5, 3) and pixel (100, 0) at (-4, 3), then `by
    // 100 0` adds (1, 0).
    if (arguments.Accept("by")) return from + arguments.TakePoint() - View::FromPixel({0, 0});
    arguments.Require("to");
    if (arguments.NextIsNumber()) return arguments.TakePoint();
    // The finger is already down when it gets here, so the object need not be within reach: its
    // centre will do, with no waiting.
    return Objects::ScreenCenter(Objects::Find(arguments.TakeWord("an object or a point")));
}

void Swipe(Playthrough& play, Arguments& arguments) {
    const Vec2 from = TakeTarget(play, arguments);
    const Vec2 to = TakeDestination(arguments, from);
    Finger(play).Swipe(from, to, arguments.Accept("in") ? arguments.TakeSeconds() : Finger::k_SwipeSeconds);
}

/// Where a drag that stays down holds its finger, until `lift`.
std::optional<Vec2> g_HeldAt;

void Drag(Playthrough& play, Arguments& arguments) {
    const Vec2 from = TakeTarget(play, arguments);
    const Vec2 to = TakeDestination(arguments, from);
    const double seconds = arguments.Accept("in") ? arguments.TakeSeconds() : Finger::k_DragSeconds;
    const bool holds = arguments.Accept("and");
    if (holds) arguments.Require("hold");
    // Checked before the stroke starts, so a refused drag leaves the held finger alone. Only one
    // can be held, as there is one place to remember it.
    if (holds && g_HeldAt) Fail("a finger is held down already: lift it first");
    Finger(play).Drag(from, to, seconds, !holds);
    if (holds) g_HeldAt = to;
}

void Lift(Playthrough& play, Arguments&) {
    if (!g_HeldAt) Fail("no finger is held down: `drag ... and hold` first");
    // The exchange empties g_HeldAt before the finger lifts, so a second `lift` fails and another
    // held drag may begin.
    Finger(play).Lift(*std::exchange(g_HeldAt, std::nullopt));
}

void Pinch(Playthrough& play, Arguments& arguments) {
    const Vec2 middle = TakeTarget(play, arguments);
    arguments.Require("by");
    Finger(play).Pinch(middle, static_cast<float>(arguments.TakeNumber("a distance")));
}

void Wheel(Playthrough& play, Arguments& arguments) {
    const Vec2 point = TakeTarget(play, arguments);
    arguments.Require("by");
    Input::Wheel(point, static_cast<float>(arguments.TakeNumber("a number of notches")));
    play.RunFrames();
}

void Back(Playthrough& play, Arguments&) {
    Input::Back();
    play.RunFrames();
}

void DeveloperChord(Playthrough& play, Arguments&) {
    Input::DeveloperChord();
    play.RunFrames();
}

const Command k_Tap("tap", "TARGET [times N] [every TIME]",
                    "Taps an object or X Y; fails if the object is hidden, covered or disabled.", &Tap);
const Command k_Double("double", "tap TARGET", "Taps one spot twice, as fast as can be, whatever is there by then.",
                       &DoubleTap);
const Command k_Hold("hold", "TARGET for TIME [with N fingers]", "Keeps a finger, or several side by side, down.",
                     &Hold);
const Command k_Swipe("swipe", "TARGET (to TARGET | by DX DY) [in TIME]", "A quick stroke that lifts while it moves.",
                      &Swipe);
const Command k_Drag("drag", "TARGET (to TARGET | by DX DY) [in TIME] [and hold]",
                     "A slow stroke that rests before it lifts, or stays down until `lift`.", &Drag);
const Command k_Lift("lift", "", "Lifts the finger that a drag holds down.", &Lift);
const Command k_Pinch("pinch", "TARGET by DISTANCE", "Moves two fingers apart, or together if negative.", &Pinch);
const Command k_Wheel("wheel", "TARGET by NOTCHES", "Turns the mouse wheel; positive is away from the player.", &Wheel);
const Command k_Back("back", "", "Presses the back key.", &Back);
const Command k_Chord("chord", "", "Presses the developer's key chord, Ctrl+Shift+D.", &DeveloperChord);

}  // namespace
