/*
 * Runs a script against the game in a controlled setting. The constructor installs a fake clock,
 * fixed seed, device, motor and log sink before any `Launch` exists, and the destructor takes the
 * motor and the sink out again. `Run` hands the lines to `Command` one by one and turns an
 * exception into a printed report and a false result. Errors from the game are collected by the
 * sink and thrown at the next `FailOnLoggedErrors`. `carried` is the state that outlives the
 * process: `Relaunch` passes it on as text, and the next `Run` continues from it.
 */
#include "tools/playtest/Playthrough.h"

#include <cstdio>

#include <fmt/ranges.h>
#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/assets/ShippedContent.h"
#include "engine/audio/Mixer.h"
#include "engine/os/Clock.h"
#include "engine/os/Device.h"
#include "engine/os/Random.h"
#include "engine/os/Rumble.h"
#include "engine/os/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/text/Fonts.h"
#include "game/app/Launch.h"
#include "game/text/LanguageUtils.h"
#include "services/support/Files.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/CrashReport.h"
#include "tools/playtest/Languages.h"
#include "tools/playtest/ScreenReport.h"
#include "tools/playtest/Script.h"
#include "tools/playtest/Value.h"

namespace {
// The shift gives 2^36 bytes, or 64 GiB, which needs the 64-bit type: it would overflow an `int`.
constexpr std::uint64_t k_FreeBytes = std::uint64_t{64} << 30;

// Counts for the whole process, and so begins at 0 again after `Relaunch`.
int g_RumblePulses = 0;
const Value k_RumblePulses("rumble.pulses", [] { return g_RumblePulses; });
}  // namespace

// Members are built from top to bottom and destroyed in reverse, so the window exists before the
// device and outlasts it. Keep this order.
struct Playthrough::Studio {
    Window window{Window::Unseen{}};
    GraphicsDevice device;
    Renderer renderer;
};

Playthrough::Playthrough(Options options, Carried carriedOver)
    : carried(std::move(carriedOver)), m_Options(std::move(options)) {
    // A folder that was carried over wins, so that a restarted game finds what it saved before.
    if (carried.dataFolder.empty()) {
        carried.dataFolder = m_Options.dataFolder.empty() ? Files::MakeTemporaryFolder() : m_Options.dataFolder;
    }
    Clock::UseFake(Clock::TimePoint(std::chrono::nanoseconds(carried.clock)));
    // Each process has its own stream, or a restarted game would make the same "unique" ids again.
    Random::SeedAll(m_Options.seed + (std::uint64_t{1} << 32) * carried.restarts);
    Device::Override() = {.id = "playtest", .freeBytes = k_FreeBytes};
    // The game runs as on a phone that can vibrate, and a script counts the pulses.
    Rumble::SetMotor([](const Rumble::Pulse&) { ++g_RumblePulses; });
    View::SetPixelSize(carried.width, carried.height);
    ApplyLanguage();

    // The sink only stores errors, so logging does not throw into the middle of the game's code.
    // It captures `this`, which is why the destructor must put the former sink back.
    m_FormerSink = Log::SetSink([this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) {
            m_Errors.emplace_back(message);
        } else if (m_Options.printsLog) {
            fmt::print("{}: {}\n", level == Log::Level::Warning ? "warning" : "log", message);
        }
    });
}

Playthrough::~Playthrough() {
    // The game goes first, while its data folder and the log sink are still there for its
    // shutdown.
    m_Launch.reset();
    Rumble::SetMotor(nullptr);
    Mixer::Close();
    Log::SetSink(m_FormerSink);
    std::error_code ignored;
    // Only a temporary folder is removed, including one that an earlier process made and carried
    // over. The `error_code` overload reports a failed removal without throwing, as a destructor
    // must not throw.
    if (m_Options.dataFolder.empty()) std::filesystem::remove_all(carried.dataFolder, ignored);
}

bool Playthrough::Run(const Script& script) {
    try {
        // A scene is already set when this process continues a restarted run; the game must be up
        // again before the next line.
        if (!carried.scene.empty()) Start(carried.scene);
        RunLines(script);
        m_Doing = "quitting after the last line";
        CrashReport::SetActivity(m_Doing);
        // Quitting belongs to the run: an error logged during shutdown still makes it fail.
        Quit();
        return true;
    } catch (const std::exception& exception) {
        ReportFailure(exception.what());
        return false;
    }
}

void Playthrough::RunLines(const Script& script) {
    while (carried.nextLine < script.Lines().size()) {
        // The index moves on before the command runs. If the command at index 4 restarts the game,
        // 5 is carried over; otherwise the new process would run the same restart again, without
        // end.
        const ScriptLine& line = script.Lines()[carried.nextLine++];
        m_Doing = fmt::format("{}: {}", line.place, line.text);
        CrashReport::SetActivity(m_Doing);
        Command::Run(*this, Arguments(line.words));
        FailOnLoggedErrors();
    }
}

// These lines come from a script of their own, so `carried.nextLine` stays as it is. Exceptions go
// through to the caller, without a report.
void Playthrough::Do(const std::string& commands) {
    Script script;
    script.AddCommands(commands);
    for (const ScriptLine& line : script.Lines()) {
        m_Doing = fmt::format("{}: {}", line.place, line.text);
        Command::Run(*this, Arguments(line.words));
        FailOnLoggedErrors();
    }
}

void Playthrough::Start(const std::string& scene, const std::function<void()>& prepare) {
    if (IsStarted()) Fail("the game is already running; use restart");
    // Remembered for `Relaunch`, whose new process starts this scene again.
    carried.scene = scene;
    const std::filesystem::path settings =
        carried.settingsFile.empty() ? m_Options.settingsFile : std::filesystem::path(carried.settingsFile);
    m_Launch = std::make_unique<Launch>(Launch::Options{carried.dataFolder, settings});
    for (const std::string& bundle : carried.bundles) Assets::Mount(ShippedContent::OpenBundle(bundle));
    if (prepare) prepare();
    m_Launch->Begin(scene);
    // One frame runs at once, after which errors logged since the launch are thrown.
    RunFrames();
}

void Playthrough::Quit() {
    m_Launch.reset();
    FailOnLoggedErrors();
}

void Playthrough::Relaunch() {
    // Saved in nanoseconds, the unit that the constructor reads, so the fake time goes on where it
    // stopped.
    carried.clock = std::chrono::nanoseconds(Clock::UtcNow().time_since_epoch()).count();
    ++carried.restarts;
    Mixer::Close();
    std::vector<std::string> words = m_Options.commandLine;
    words.insert(words.end(), {"--resume", carried.ToText()});
    std::vector<char*> arguments;
    // The pointers lead into `words`, which must be complete by now: adding to it later could move
    // the strings.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // Open files must close as they would at a real end, or the new process would find the data folder locked.
    std::fflush(nullptr);
    // Descriptors from 3 upwards are only marked here and close when `execv` succeeds. The
    // standard streams stay open for the new process.
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    execv("/proc/self/exe", arguments.data());
    // Reached only on failure, since a successful `execv` does not return.
    Fail("cannot restart: {}", std::generic_category().message(errno));
}

void Playthrough::RunFrames(int count) {
    if (!IsStarted()) Fail("the game is not running; begin with: start fresh");
    // A request to quit ends the loop early, so fewer than `count` frames may run. The clock moves
    // before each frame, which therefore sees its own new time.
    for (int frame = 0; frame < count && !World::IsQuitRequested(); ++frame) {
        Clock::AdvanceFake(std::chrono::duration<double>(k_FrameSeconds));
        World::RunFrame(k_FrameSeconds);
        ++m_Frames;
        FailOnLoggedErrors();
    }
}

void Playthrough::RunSeconds(double seconds) {
    // Rounds to whole frames: 0.5 s gives 30, 0.01 s gives 1, and 0.005 s gives none.
    RunFrames(static_cast<int>(std::lround(seconds / k_FrameSeconds)));
}

void Playthrough::ApplyLanguage() const {
    // Call this after each change of `carried.language`; the device and the fonts do not follow by
    // themselves.
    const std::string code = carried.language.empty() ? "en" : carried.language;
    Device::Override().locale = LocaleOf(code);
    Fonts::SetLanguage(code);
}

Bitmap Playthrough::TakePicture() {
    if (!m_Studio) m_Studio = std::make_unique<Studio>();
    return m_Studio->device.DrawToBitmap(m_Studio->renderer.BuildFrame());
}

void Playthrough::SavePicture(const Bitmap& picture, const std::filesystem::path& name) const {
    const std::filesystem::path file = OutputFile(name, ".png");
    picture.SavePng(file);
    fmt::print("picture: {}\n", file.string());
}

std::filesystem::path Playthrough::OutputFile(const std::filesystem::path& name, const char* extension) const {
    // The game's own language, which its language popup may have changed since the device's was set.
    const SystemLanguage chosen = LanguageUtils::staticSystemLanguage;
    const std::string language = chosen != SystemLanguage::Unknown ? CodeOf(chosen)
                                 : carried.language.empty()        ? "en"
                                                                   : carried.language;
    std::string filled = name.string();
    for (const auto& [placeholder, value] : {std::pair<std::string_view, std::string>("{language}", language),
                                             {"{size}", fmt::format("{}x{}", carried.width, carried.height)}}) {
        // Replaces the first occurrence of each placeholder: at 1080 by 1920 in "de",
        // `menu-{language}-{size}` becomes `menu-de-1080x1920`.
        if (const size_t at = filled.find(placeholder); at != std::string::npos) {
            filled.replace(at, placeholder.size(), value);
        }
    }
    std::filesystem::path file = m_Options.shotFolder / filled;
    // The extension is added, not exchanged, so `menu.v2` becomes `menu.v2.png`.
    if (file.extension() != extension) file += extension;
    create_directories(file.parent_path());
    return file;
}

void Playthrough::FailOnLoggedErrors() {
    // The exchange empties the list before the throw, so `ReportFailure` does not print the same
    // errors twice.
    if (!m_Errors.empty()) Fail("the game logged an error: {}", fmt::join(std::exchange(m_Errors, {}), "\n  and: "));
}

void Playthrough::ReportFailure(const std::string& message) {
    fmt::print("FAILED {}\n  {}\n", m_Doing, message);
    // What is left here was logged before some other failure struck and had not been thrown yet.
    for (const std::string& error : m_Errors) fmt::print("  the game also logged: {}\n", error);
    if (World::Roots().empty()) return;

    fmt::print("At {:.2f} s, in the scene {}{}:\n{}", Time::RealNow(), Scenes::MainName(),
               World::IsQuitRequested() ? ", which has asked to quit" : "", ScreenReport::Summary());
    // A picture can fail by itself, for instance without OpenGL. That must not leave the handler
    // in `Run`, which still has to return false.
    try {
        SavePicture(TakePicture(), m_Options.name + "-failed");
    } catch (const std::exception& exception) {
        fmt::print("No picture: {}\n", exception.what());
    }
}
