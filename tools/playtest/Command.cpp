/*
 * Keeps a table of commands that fills as Command objects are constructed, and runs the one that a
 * line's first word names.
 */
#include "tools/playtest/Command.h"

namespace {
std::map<std::string_view, const Command*>& Registry() {
    // Created on first use, so commands in other source files can register during static
    // initialization, whatever order that takes.
    static std::map<std::string_view, const Command*> commands;
    return commands;
}
}  // namespace

Command::Command(std::string_view name, std::string_view parameters, std::string_view purpose, Function run)
    : name(name), parameters(parameters), purpose(purpose), run(run) {
    if (!Registry().emplace(name, this).second) Fail("two play commands are called {}", name);
}

const std::map<std::string_view, const Command*>& Command::All() {
    return Registry();
}

void Command::Run(Playthrough& play, Arguments words) {
    // Taken outside the try: without a name there is no usage to show, so this Misuse goes on to
    // the caller.
    const std::string& name = words.TakeText("a command");
    const auto found = All().find(name);
    if (found == All().end()) Fail("there is no command \"{}\"", name);
    try {
        found->second->run(play, words);
        words.Finish();
    } catch (const Arguments::Misuse& misuse) {
        Fail("{}; write: {} {}", misuse.what(), name, found->second->parameters);
    }
}
