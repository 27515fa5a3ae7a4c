/*
 * Parses the command line, builds one script from the file, the given commands and the bot or
 * monkey options, and plays it from the start or from a carried state. With `--list` it prints the
 * vocabulary instead. Standard exceptions that reach main are printed to stderr and give a failing
 * exit code.
 */
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/assets/ShippedContent.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/CrashReport.h"
#include "tools/playtest/Value.h"

namespace {

void PrintVocabulary() {
    for (const auto& [name, command] : Command::All()) {
        fmt::print("{} {}\n    {}\n", name, command->parameters, command->purpose);
    }
    fmt::print("\nValues:");
    // A name ending in a point gets a star after it, so "a." is shown as "a.*".
    for (const auto& [name, read] : Value::All()) fmt::print(" {}{}", name, name.ends_with('.') ? "*" : "");
    fmt::print("\n");
}

int Run(int argc, char** argv) {
    Playthrough::Options options{.shotFolder = ShippedContent::Folder().parent_path() / "shots"};
    std::filesystem::path file;
    std::string commands;
    std::string resumed;
    double botMinutes = 0;
    std::optional<double> tappingMinutes;
    bool isCasual = false;
    bool watchesMemory = false;
    std::pair<std::uint64_t, double> monkeyRun;
    bool lists = false;
    CLI::App app("Plays the game by a script; see docs/playtest.md.", "playtest");
    app.add_option("script", file, "A .play file")->type_name("FILE");
    app.add_option("-e,--do", commands, "Commands separated by semicolons, run after the file's")->type_name("TEXT");
    auto* bot = app.add_option("--bot", botMinutes, "Plays sensibly: a new game, or on from the script's end");
    bot->type_name("MINUTES")->check(CLI::PositiveNumber);
    app.add_option("--stop-tapping", tappingMinutes, "When the bot leaves the fighting to its buildings")
        ->type_name("MINUTES")
        ->needs(bot);
    app.add_flag("--casual", isCasual, "The bot taps twice a second, thinks every few and buys the cheapest thing")
        ->needs(bot);
    app.add_flag("--memory", watchesMemory, "Samples the memory each game hour and fails when it keeps growing")
        ->needs(bot);
    // One option fills the pair: `--monkey 7 30` means seed 7 for 30 minutes. It excludes `--seed`
    // because its own seed replaces that one below.
    auto* monkey = app.add_option("--monkey", monkeyRun,
                                  "Plays carelessly with that seed: a new game, or on from the script's end");
    monkey->type_name("SEED MINUTES")->excludes(bot);
    auto* seed = app.add_option("--seed", options.seed, "Of every random choice")->capture_default_str();
    seed->excludes(monkey);
    app.add_option("--shots", options.shotFolder, "Where pictures go, if not to build/shots")->type_name("DIR");
    app.add_option("--settings", options.settingsFile, "As for the game")->type_name("FILE");
    app.add_option("--data-dir", options.dataFolder, "Saves here, and keeps the folder")->type_name("DIR");
    app.add_flag("--list", lists, "Shows every command and value");
    // The empty group hides this option from the help. Its text is a Carried, as written by
    // ToText.
    app.add_option("--resume", resumed)->group("");
    // Returns from Run on a parse error or after `--help`, with the exit code that CLI11 gives.
    CLI11_PARSE(app, argc, argv);

    if (lists) {
        PrintVocabulary();
        return EXIT_SUCCESS;
    }
    Script script;
    if (!file.empty()) script.AddFile(file);
    script.AddCommands(commands);
    if (*bot) {
        // Added only when there is nothing else to play, so that after a script the bot goes on
        // with the game as it stands.
        if (script.Lines().empty()) script.AddCommands("start fresh");
        // Without `--stop-tapping` the tapping lasts the whole run: `--bot 30 --casual` adds "bot
        // 30m tapping 30m casual".
        script.AddCommands(fmt::format("bot {}m tapping {}m{}{}", botMinutes, tappingMinutes.value_or(botMinutes),
                                       isCasual ? " casual" : "", watchesMemory ? " memory" : ""));
    }
    if (*monkey) {
        if (script.Lines().empty()) script.AddCommands("start fresh");
        script.AddCommands(fmt::format("monkey {}m", monkeyRun.second));
        options.seed = monkeyRun.first;
    }
    // An empty script is an error, so that it cannot count as passed.
    if (script.Lines().empty()) Fail("there is nothing to play; see playtest --help");

    options.name = file.empty() ? "commands" : file.stem();
    // When resuming, the last two arguments are `--resume` and its text. They are cut off so that
    // the kept command line stays the one first given. This relies on the pair standing at the
    // end, as two separate arguments.
    options.commandLine.assign(argv, argv + argc - (resumed.empty() ? 0 : 2));
    Playthrough play(options, resumed.empty() ? Carried{} : Carried::FromText(resumed));
    if (!play.Run(script)) return EXIT_FAILURE;
    fmt::print("passed\n");
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    // Line buffering, even into a pipe or file, lets finished lines out at once, so a crash does
    // not swallow them.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    CrashReport::Install();
    try {
        return Run(argc, argv);
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "playtest: %s\n", exception.what());
        return EXIT_FAILURE;
    }
}
