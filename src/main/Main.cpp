/*
 * Reads the command line, builds what the game needs and runs its loop to the end. An exception on
 * the way is printed, shown in a window and turned into a failing exit status.
 */
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/ShippedContent.h"
#include "engine/audio/Mixer.h"
#include "engine/os/MainLoop.h"
#include "engine/os/Rumble.h"
#include "engine/os/Window.h"
#include "game/app/BuildUtils.h"
#include "game/app/Launch.h"

namespace {

// CLI11 calls this only for --version, before Play has built anything, so it mounts the built-in
// content itself.
std::string VersionLine() {
    Assets::Mount(ShippedContent::OpenBuiltIn());
    return fmt::format("Torvanax {}", BuildUtils::GetVersionInfoString());
}

// The locals go in reverse order, also on an exception: the loop before the window it was given,
// the launch last.
void Play(const Launch::Options& options, const std::string& scene) {
    const Launch launch(options);
    Window window("Torvanax");
    MainLoop loop(window);
    Mixer::OpenDevice();
    Rumble::OpenDevices();
    launch.Begin(scene);
    loop.Run();
}

int Run(int argc, char** argv) {
    Launch::Options options;
    std::string scene(Launch::k_FirstScene);
    CLI::App app("Torvanax: defend the cities of the world against giant monsters.", "torvanax");
    app.set_version_flag("--version", &VersionLine);
    app.add_option("--data-dir", options.dataFolder, "Where the game is saved")->type_name("DIR");
    app.add_option("--settings", options.settingsFile, "Real endpoints; see settings.example.toml")->type_name("FILE");
    app.add_option("--scene", scene, "For developers: a test scene to show instead of the game")->type_name("NAME");
    // Returns from Run with CLI11's exit code on --help, --version or a bad argument, so Play is
    // not reached.
    CLI11_PARSE(app, argc, argv);

    Play(options, scene);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    int status = EXIT_FAILURE;
    try {
        status = Run(argc, argv);
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "torvanax: %s\n", exception.what());
        // Started from the desktop, the game has no terminal to say it in.
        Window::ShowError("Torvanax", exception.what());
    }
    // Reached after a caught exception too, and also when no device was opened, as with --version.
    Mixer::Close();
    return status;
}
