#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "tools/rules_game/RulesGame.h"

/// Plays a new game by the rules alone and prints the figures it reached; the save stays in the data folder.
int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    int minutes = 360;
    std::filesystem::path dataFolder;
    CLI::App app("Plays a new game by the rules alone, without the battle scene, and prints its figures.",
                 "rules-game");
    app.add_option("--seed", seed, "Of every random choice")->capture_default_str();
    app.add_option("--minutes", minutes, "Game minutes to play")->capture_default_str()->check(CLI::PositiveNumber);
    app.add_option("--data-dir", dataFolder, "Where the save goes")->type_name("DIR")->required();
    CLI11_PARSE(app, argc, argv);

    RulesGame game(seed, dataFolder);
    game.Play(minutes);
    fmt::print("{}", game.Figures());
    return EXIT_SUCCESS;
}
