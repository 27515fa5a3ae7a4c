/*
 * Defines the script commands that test, print and keep readings of the running game, and one that
 * shows its objects. They take their words from the front of the Arguments, so the order of the
 * calls follows the order of the words in the script. Conditions and readings are left to
 * Condition, which expect, if, print and remember share.
 */
#include "engine/scene/World.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/Condition.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/ScreenReport.h"

namespace {

// Leaves the caller's list empty, so the words handed on count as taken.
Arguments TakeAll(Arguments& arguments) {
    return std::exchange(arguments, Arguments({}));
}

void Expect(Playthrough& play, Arguments& arguments) {
    const Condition condition = Condition::Test(play, TakeAll(arguments));
    if (!condition.holds) Fail("{}", condition.finding);
}

void If(Playthrough& play, Arguments& arguments) {
    const Arguments condition = arguments.TakeBefore("then");
    arguments.Require("then");
    // Taken before the test, so the command's words are used up even when the condition does not
    // hold.
    const Arguments command = TakeAll(arguments);
    if (Condition::Test(play, condition).holds) Command::Run(play, command);
}

void Print(Playthrough& play, Arguments& arguments) {
    while (!arguments.IsEmpty()) {
        // Looks ahead in a copy, because TakeText and TakeReading need the first word still in
        // place in arguments.
        Arguments ahead = arguments;
        const Word& first = ahead.TakeWord("a value");
        if (first.isQuoted) {
            fmt::print("{}\n", arguments.TakeText("a text"));
        } else {
            fmt::print("{} {}\n", first.text, Condition::TakeReading(play, arguments));
        }
    }
}

void Remember(Playthrough& play, Arguments& arguments) {
    const std::string reading = Condition::TakeReading(play, arguments);
    arguments.Require("as");
    // A name used before gets the new reading in place of the old one.
    play.carried.remembered[arguments.TakeText("a name")] = reading;
}

void Tree(Playthrough&, Arguments& arguments) {
    using Detail = ScreenReport::Detail;
    // The optional word is tried first; whatever is left after it names the object, and with
    // nothing left the tree starts from all roots.
    const Detail detail = arguments.Accept("all") ? Detail::Everything : Detail::Essentials;
    const std::vector<SceneObject*> roots =
        arguments.IsEmpty() ? World::Roots() : std::vector{&Objects::Find(arguments.TakeWord("an object"))};
    fmt::print("{}", ScreenReport::Tree(roots, detail));
}

const Command k_Expect("expect", "CONDITION", "Fails unless it is so now.", &Expect);
const Command k_If("if", "CONDITION then COMMAND", "Does it only if it is so now.", &If);
const Command k_Print("print", "VALUE...", "Shows values; a quoted text is shown as it is.", &Print);
const Command k_Remember("remember", "VALUE as NAME", "Keeps a value to compare with later, across restarts too.",
                         &Remember);
const Command k_Tree("tree", "[all] [OBJECT]", "Shows what is on screen; with \"all\", every object.", &Tree);

}  // namespace
