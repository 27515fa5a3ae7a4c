/*
 * Lets time pass in a script: by running frames, by leaving the game for a while, by moving the
 * device's clock, or by waiting for a condition. The device's clock and the game's own running
 * time are separate, and the deadlines here are measured on the latter. Both waiting commands use
 * the same loop and differ only in the step that they hand it.
 */
#include "engine/input/Input.h"
#include "engine/os/Clock.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/Condition.h"

namespace {

constexpr double k_UsualPatience = 10;

/// "on TIME" or "back TIME": the seconds that the device's clock moves, less than 0 when it is set back.
double TakeClockShift(Arguments& arguments) {
    if (arguments.Accept("back")) return -arguments.TakeSeconds();
    arguments.Require("on");
    return arguments.TakeSeconds();
}

void Away(Playthrough& play, Arguments& arguments) {
    const double seconds = arguments.TakeSeconds();
    const bool isClockSet = arguments.Accept("with");
    if (isClockSet) arguments.Require("clock");
    // Unless told otherwise, the device's clock moves by exactly the time away.
    const double shift = isClockSet ? TakeClockShift(arguments) : seconds;
    // Touches are let go before the pause, so that no finger stays down through the absence.
    Input::CancelTouches();
    World::Pause();
    Clock::AdvanceFake(std::chrono::duration<double>(seconds));
    // Adds what is missing to reach the wanted shift. Away for 60 s with the clock set back 3600
    // s: 60 forward, then -3660, which leaves -3600. Without "with clock" this adds 0.
    Clock::ShiftFake(std::chrono::duration<double>(shift - seconds));
    World::Resume();
    // As in a window, the first frame back spans the whole absence.
    World::RunFrame(seconds);
    play.RunFrames();
}

/// Takes "CONDITION [within TIME]", and repeats `step` until the condition holds.
void StepUntil(Playthrough& play, Arguments& arguments, const std::function<void()>& step) {
    const Arguments words = arguments.TakeBefore("within");
    const double patience = arguments.Accept("within") ? arguments.TakeSeconds() : k_UsualPatience;
    arguments.Finish();
    const double deadline = Time::RealNow() + patience;
    // Tested before the first step, so a condition that already holds costs no frame and runs no
    // command.
    for (Condition now = Condition::Test(play, words); !now.holds; now = Condition::Test(play, words)) {
        if (World::IsQuitRequested()) Fail("the game quit first: {}", now.finding);
        // Checked after the test, so the outcome of the last step still counts even if that step
        // overran the deadline.
        if (Time::RealNow() >= deadline) Fail("still not so after {} s: {}", patience, now.finding);
        step();
    }
}

void Repeat(Playthrough& play, Arguments& arguments) {
    const Arguments command = arguments.TakeBefore("until");
    arguments.Require("until");
    StepUntil(play, arguments, [&] {
        // The stored words are const, so each round runs the command with the same arguments.
        Command::Run(play, command);
        // Some commands run no frames of their own; these let the game respond before the next
        // test.
        play.RunFrames(4);
    });
}

const Command k_Wait("wait", "TIME", "Lets the game run.",
                     [](Playthrough& play, Arguments& arguments) { play.RunSeconds(arguments.TakeSeconds()); });
const Command k_Away("away", "TIME [with clock on|back TIME]",
                     "Goes to the background, moves the clock on, and comes back; the clock may move otherwise.",
                     &Away);
const Command k_Clock("clock", "on|back TIME", "Sets the device's clock on or back while the game runs.",
                      [](Playthrough& play, Arguments& arguments) {
                          Clock::ShiftFake(std::chrono::duration<double>(TakeClockShift(arguments)));
                          play.RunFrames();
                      });
const Command k_Until("until", "CONDITION [within TIME]",
                      "Lets the game run until it is so; 10 s at most, unless said.",
                      [](Playthrough& play, Arguments& words) { StepUntil(play, words, [&] { play.RunFrames(); }); });
const Command k_Repeat("repeat", "COMMAND until CONDITION [within TIME]", "Does it again and again until it is so.",
                       &Repeat);

}  // namespace
