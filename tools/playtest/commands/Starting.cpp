/*
 * Launches, ends and relaunches the game, and sets up the device around it. What has to outlive a
 * process, such as the language, the window size and the next line to run, is kept in
 * `play.carried`. A plain start needs a process in which nothing has run yet; when the game is
 * already started, the same line is run again in a new one. Code after a relaunch counts on the
 * call not returning.
 */
#include <nlohmann/json.hpp>

#include "engine/os/Clock.h"
#include "engine/os/Device.h"
#include "engine/render/View.h"
#include "engine/ui/Text.h"
#include "game/app/Launch.h"
#include "services/Services.h"
#include "services/store/PreferenceStore.h"
#include "services/support/Files.h"
#include "tools/playtest/Command.h"

namespace {

constexpr int k_LargestSide = 4096;

PreferenceStore& Preferences() {
    return *Services::Instance().preferences;
}

/// Without a stored choice the game follows the device, which the script controls.
void ForgetChosenLanguage() {
    Preferences().DeleteKey("language");
}

// Adds to the preferences and clears nothing itself, so the caller empties them first if only the
// file's keys should remain.
void StoreSave(const std::string& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) Fail("cannot read {}", file);
    const auto save = nlohmann::ordered_json::parse(*text);
    // An array would pass through the loop below as well, with its indexes as keys, so anything
    // but an object is refused.
    if (!save.is_object()) Fail("{} is not a JSON object", file);
    for (const auto& [key, value] : save.items()) {
        // Strings are stored bare, as dump() would put quotes around them; other values are stored
        // as JSON text. {"a": "x", "b": 12} gives x and 12, and a nested object stays one string
        // of JSON.
        Preferences().SetString(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
}

void StartScene(Playthrough& play, Arguments& arguments) {
    const std::string scene = arguments.TakeText("a scene");
    const bool hasBundles = arguments.Accept("with");
    // Emptied even without "with", or the bundles of an earlier start would be carried into this
    // scene.
    play.carried.bundles.clear();
    while (hasBundles && !arguments.IsEmpty()) play.carried.bundles.push_back(arguments.TakeText("a bundle"));
    // The whole game keeps state for as long as its process lives; a lone scene can simply make way for the next.
    if (play.carried.scene != Launch::k_FirstScene) play.Quit();
    play.Start(scene);
}

/// Runs the current line again in a new process, on the day on which every script begins.
void StartOver(Playthrough& play) {
    play.Quit();
    // The clock comes from a newly made Carried, which holds the starting day, and not from
    // `play.carried`, whose clock may have moved on.
    Clock::UseFake(Clock::TimePoint(std::chrono::nanoseconds(Carried().clock)));
    // With no scene to go back to, the new process reaches this line with nothing started;
    // otherwise it would start over without end.
    play.carried.scene.clear();
    // The counter already points past the current line, so one step back makes the new process
    // read it again.
    --play.carried.nextLine;
    play.Relaunch();
}

void Start(Playthrough& play, Arguments& arguments) {
    // Handled before the check below, as a lone scene can follow another within the same process.
    if (arguments.Accept("scene")) return StartScene(play, arguments);
    if (play.IsStarted()) StartOver(play);

    const std::string save = arguments.Accept("save") ? arguments.TakeText("a file") : "";
    if (save.empty()) arguments.Require("fresh");
    // The preferences are prepared in a callback handed to the start, in a fixed order: wipe, load
    // the save, then drop the language. The last step must follow the load, as the file may bring
    // a language of its own that would override the script's.
    play.Start(std::string(Launch::k_FirstScene), [&] {
        Preferences().DeleteAll();
        if (!save.empty()) StoreSave(save);
        if (!play.carried.language.empty()) ForgetChosenLanguage();
    });
}

// Shared by restart and kill, which differ only in whether the game gets to quit and so to save.
void EndAndRelaunch(Playthrough& play, Arguments& arguments, bool quits) {
    const double pause = arguments.Accept("after") ? arguments.TakeSeconds() : 0;
    // A wrong word has to fail here, while the game still runs and nothing has been ended.
    arguments.Finish();
    if (!play.IsStarted()) Fail("the game is not running");
    if (quits) play.Quit();
    // The clock moves after the quit, so the pause counts as time away and not as time played.
    Clock::AdvanceFake(std::chrono::duration<double>(pause));
    play.Relaunch();
}

void SetLanguage(Playthrough& play, Arguments& arguments) {
    play.carried.language = arguments.TakeText("a language");
    arguments.Finish();
    play.ApplyLanguage();
    if (!play.IsStarted()) return;

    ForgetChosenLanguage();
    // The arguments are used up by now, so no "after" is found and the pause is 0. Only the whole
    // game is relaunched; a lone scene just reloads its texts below.
    if (play.carried.scene == Launch::k_FirstScene) EndAndRelaunch(play, arguments, true);
    Text::ReloadAll();
    play.RunFrames();
}

void UseSettings(Playthrough& play, Arguments& arguments) {
    const std::string file = arguments.TakeText("a file, or none");
    arguments.Finish();
    // Checked now, so that a wrong path fails on this line and not at some later start.
    if (file != "none" && !Files::Read(file)) Fail("cannot read {}", file);
    // Stored as an absolute path, so that it does not depend on the working directory when it is
    // read later. An empty path stands for no settings.
    play.carried.settingsFile = file == "none" ? "" : std::filesystem::absolute(file).string();
}

void SetSize(Playthrough& play, Arguments& arguments) {
    // Larger sides are cut down without a failure: 5000 becomes 4096.
    play.carried.width = std::min(arguments.TakeCount("a width"), k_LargestSide);
    play.carried.height = std::min(arguments.TakeCount("a height"), k_LargestSide);
    View::SetPixelSize(play.carried.width, play.carried.height);
    if (play.IsStarted()) play.RunFrames();
}

/// "free MEGABYTES": how much room the disk of the data folder has left, for as long as this process runs.
void SetFreeSpace(Playthrough& play, Arguments& arguments) {
    arguments.Require("free");
    const double megabytes = arguments.TakeNumber("megabytes");
    // Negative amounts become 0 first, as converting a negative double to an unsigned integer is
    // undefined. 1.5 megabytes give 1572864 bytes.
    Device::Override().freeBytes = static_cast<std::uint64_t>(std::max(megabytes, 0.0) * (1 << 20));
    if (play.IsStarted()) play.RunFrames();
}

const Command k_Start("start", "fresh | save FILE | scene NAME [with BUNDLE...]",
                      "Launches the game: new, from a JSON object of preferences, or only one test scene.", &Start);
const Command k_Restart("restart", "[after TIME]", "Quits, which saves, and launches again.",
                        [](Playthrough& play, Arguments& arguments) { EndAndRelaunch(play, arguments, true); });
const Command k_Kill("kill", "[after TIME]", "Ends the process without a quit, and launches again.",
                     [](Playthrough& play, Arguments& arguments) { EndAndRelaunch(play, arguments, false); });
const Command k_Language("language", "en|ko|ja|zh|zt|fr|es", "Sets the device's language; a running game restarts.",
                         &SetLanguage);
const Command k_Settings("settings", "FILE | none",
                         "Reads these settings, as --settings does, from the next start on; none forgets them.",
                         &UseSettings);
const Command k_Size("size", "WIDTH HEIGHT", "Resizes the window, which starts at 720 by 1280 pixels.", &SetSize);
const Command k_Disk("disk", "free MEGABYTES", "Leaves only so much room on the disk, which starts with 64 GB.",
                     &SetFreeSpace);

}  // namespace
