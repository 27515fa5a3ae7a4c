#pragma once

#include <map>

#include "tools/playtest/Arguments.h"
#include "tools/playtest/Playthrough.h"

/// A word that a script line can start with. Define one at namespace scope, in any file of this program:
///
///     const Command k_Back("back", "", "Presses the back key.", [](Playthrough& play, Arguments&) { ... });
struct Command {
    using Function = void (*)(Playthrough& play, Arguments& arguments);

    Command(std::string_view name, std::string_view parameters, std::string_view purpose, Function run);

    static const std::map<std::string_view, const Command*>& All();
    /// Runs the command that the first word names, and fails if it leaves words unread.
    static void Run(Playthrough& play, Arguments words);

    std::string_view name;
    std::string_view parameters;
    std::string_view purpose;
    Function run;
};
