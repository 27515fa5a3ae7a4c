/*
 * Defines the script command that lets a Monkey play for the time given.
 */
#include "tools/playtest/Command.h"
#include "tools/playtest/monkey/Monkey.h"

namespace {

const Command k_Monkey("monkey", "TIME",
                       "Plays carelessly, restarts and sets the clock too, and fails when the game comes to harm.",
                       [](Playthrough& play, Arguments& arguments) {
                           const double seconds = arguments.TakeSeconds();
                           arguments.Finish();
                           // The time includes what earlier processes played, so this line, run
                           // again after a restart, plays only the remainder.
                           Monkey(play).Play(seconds);
                       });

}  // namespace
