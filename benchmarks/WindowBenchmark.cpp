#include <ranges>
#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "benchmarks/CityTour.h"
#include "benchmarks/HeavyBattle.h"
#include "benchmarks/LoneMeasurement.h"
#include "benchmarks/ScreenTour.h"
#include "engine/os/MainLoop.h"
#include "engine/os/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GraphicsDevice.h"

namespace {

constexpr int k_Width = 540;
constexpr int k_Height = 960;
constexpr int k_WarmUpFrames = 60;
constexpr int k_MeasuredFrames = 300;
/// The long run plays this much in each city of the tour, and draws one frame of every second.
constexpr int k_FramesInEachCity = 30 * 60;
constexpr int k_FramesPerPicture = 60;
/// Each screen of the tour is shown for this long, with a picture every few frames, as its animations run.
constexpr int k_FramesOnEachScreen = 4 * 60;
constexpr int k_FramesPerScreenPicture = 15;
constexpr auto k_SettleInBackground = std::chrono::milliseconds(500);
constexpr auto k_BackgroundSpan = std::chrono::seconds(3);

/// CPU time of every thread of this process so far.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

class WindowedBattle {
public:
    WindowedBattle() : m_Window(Window::Unseen{k_Width, k_Height}) {}

    /// A frame as the main loop makes it, without waiting for the next: played, drawn and shown.
    void PlayAndDraw() {
        m_Battle.play().RunFrames();
        m_Device.DrawToWindow(m_Renderer.BuildFrame(), m_Window.Margin());
        m_Window.Present();
        GraphicsDevice::Finish();
    }

    double FramesPerSecond() {
        for (int frame = 0; frame < k_WarmUpFrames; ++frame) PlayAndDraw();
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < k_MeasuredFrames; ++frame) PlayAndDraw();
        return k_MeasuredFrames / (MillisecondsSince(start) / 1000);
    }

    /// One city is held at a time, so a tour of all six must cost no more than the heaviest of them. It ends back in
    /// the heavy battle's city, where whatever the others left behind shows as growth.
    void PlayLong() {
        for (const CityOnTour& stop : k_CityTour) {
            TravelTo(m_Battle.play(), stop);
            for (int frame = 0; frame < k_FramesInEachCity; frame += k_FramesPerPicture) {
                m_Battle.play().RunFrames(k_FramesPerPicture - 1);
                PlayAndDraw();
            }
        }
    }

    /// Every screen beyond the battle in turn, each drawn as it opens and plays.
    void TourScreens() {
        Playthrough& play = m_Battle.play();
        // The crowd would hide the enemy from the tap that the tour starts with.
        m_Battle.SetUnitFactor(1);
        DoOnTour("start", k_ScreenTourPrepare);
        for (const ScreenOnTour& screen : k_ScreenTour) {
            DoOnTour(screen.name, screen.open);
            for (int frame = 0; frame < k_FramesOnEachScreen; frame += k_FramesPerScreenPicture) {
                play.RunFrames(k_FramesPerScreenPicture - 1);
                PlayAndDraw();
            }
            DoOnTour(screen.name, screen.close);
        }
    }

    /// Minimises the window as the system would, and lets the real main loop run for a while.
    double BackgroundCpuPercent() {
        SDL_Event minimised{};
        minimised.type = SDL_WINDOWEVENT;
        minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
        SDL_PushEvent(&minimised);
        double percent = 0;
        std::thread watcher([&percent] {
            std::this_thread::sleep_for(k_SettleInBackground);
            const double before = CpuSeconds();
            const auto start = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(k_BackgroundSpan);
            percent = (CpuSeconds() - before) / (MillisecondsSince(start) / 1000) * 100;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
        MainLoop(m_Window).Run();
        watcher.join();
        return percent;
    }

private:
    /// One command at a time, so that a failure says which.
    void DoOnTour(std::string_view stop, std::string_view commands) {
        for (const auto part : std::views::split(commands, ';')) {
            const std::string command(part.begin(), part.end());
            try {
                m_Battle.play().Do(command);
            } catch (const std::exception& error) {
                throw std::runtime_error(
                    fmt::format("at the {} of the screens' tour, {}: {}", stop, command, error.what()));
            }
        }
    }

    HeavyBattle m_Battle{k_Width, k_Height};
    Window m_Window;
    GraphicsDevice m_Device;
    Renderer m_Renderer;
};

void MeasureWindow() {
    WindowedBattle battle;
    LoneMeasurement::Print("window_fps", battle.FramesPerSecond());
    const double settled = LoneMeasurement::StatusMegabytes("VmRSS");
    battle.PlayLong();
    LoneMeasurement::Print("rss_growth_mb", LoneMeasurement::StatusMegabytes("VmRSS") - settled);
    battle.TourScreens();
    LoneMeasurement::Print("peak_rss_mb", LoneMeasurement::StatusMegabytes("VmHWM"));
    LoneMeasurement::Print("background_cpu_percent", battle.BackgroundCpuPercent());
}

const LoneMeasurement k_Window("window", &MeasureWindow);

void InWindow(benchmark::State& state) {
    LoneMeasurement::RunInChild(state, "window");
}
BENCHMARK(InWindow)->Name("window")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
