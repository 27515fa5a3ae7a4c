#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "tools/playtest/Carried.h"

class Launch;
class Script;

/// One run of a script against the real game. Time passes only in `RunFrames`, the clock and the seed are fake, and
/// a logged error fails the script at once, so the same script gives the same run.
class Playthrough {
public:
    static constexpr double k_FrameSeconds = 1.0 / 60;

    struct Options {
        std::uint64_t seed = 1;
        /// Names the picture of a failure.
        std::string name;
        std::filesystem::path shotFolder;
        std::filesystem::path settingsFile;
        /// Empty: a temporary folder that is removed at the end.
        std::filesystem::path dataFolder;
        /// The command line without any --resume, for restarting.
        std::vector<std::string> commandLine;
        /// False: only errors are kept, and nothing else that the game logs is printed.
        bool printsLog = true;
    };

    Playthrough(Options options, Carried carried);
    Playthrough(const Playthrough&) = delete;
    Playthrough& operator=(const Playthrough&) = delete;
    ~Playthrough();

    /// False, after saying why, when the script fails.
    bool Run(const Script& script);

    /// Runs commands separated by semicolons and leaves the game running. It throws where a script would fail.
    void Do(const std::string& commands);

    /// `prepare` runs once the services exist, before the scene is loaded.
    void Start(const std::string& scene, const std::function<void()>& prepare = {});
    bool IsStarted() const { return m_Launch != nullptr; }
    /// Quits as the player would, which saves.
    void Quit();
    /// Goes on with the next line in a new process. Whatever was not saved is lost.
    [[noreturn]] void Relaunch();

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// The seconds that `RunFrames` has run in this process.
    double PlayedSeconds() const { return static_cast<double>(m_Frames) * k_FrameSeconds; }
    std::uint64_t seed() const { return m_Options.seed; }

    /// Makes the device and the fonts follow `carried.language`.
    void ApplyLanguage() const;

    /// The screen as it is now. The first picture sets up OpenGL; none changes the game.
    Bitmap TakePicture();
    /// Writes a PNG into the folder for pictures, and says where.
    void SavePicture(const Bitmap& picture, const std::filesystem::path& name) const;
    /// A place in that folder, which is made if need be.
    std::filesystem::path OutputFile(const std::filesystem::path& name, const char* extension) const;

    Carried carried;

private:
    struct Studio;

    void RunLines(const Script& script);
    void FailOnLoggedErrors();
    void ReportFailure(const std::string& message);

    Options m_Options;
    std::string m_Doing = "start";
    std::vector<std::string> m_Errors;
    std::int64_t m_Frames = 0;
    Log::Sink m_FormerSink;
    std::unique_ptr<Launch> m_Launch;
    std::unique_ptr<Studio> m_Studio;
};
