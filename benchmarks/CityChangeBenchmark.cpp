#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "benchmarks/HeavyBattle.h"
#include "benchmarks/LoneMeasurement.h"
#include "engine/os/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GraphicsDevice.h"

namespace {

/// Each city is entered twice, the second time with its bundles cached, as a player who comes back would.
constexpr const char* k_Visits[][2] = {
    {"London_New", "LondonScenery"}, {"Sydney", "SydneyScenery"},     {"Arizona", "ArizonaScenery"},
    {"Paris", "ParisScenery"},       {"Newyork", "NewyorkScenery"},   {"Moon", "MoonScenery"},
    {"Tokyo_New", "TokyoScenery"},   {"London_New", "LondonScenery"}, {"Sydney", "SydneyScenery"},
    {"Arizona", "ArizonaScenery"},   {"Paris", "ParisScenery"},       {"Newyork", "NewyorkScenery"},
    {"Moon", "MoonScenery"},         {"Tokyo_New", "TokyoScenery"},
};

/// From the order to go to another city to the first picture of the battle there, once its start has run, on the fake
/// clock, so that fades cost only the work of their frames. The slowest change counts.
void MeasureCityChange() {
    Window window{Window::Unseen{720, 1280}};
    GraphicsDevice device;
    Renderer renderer;
    Playthrough play({.name = "city_change", .printsLog = false}, Carried{});
    play.Do("start save tests/saves/cities_open.json; include tests/play/enter.steps; until enemy.hittable within 30");
    double slowest = 0;
    for (const auto& [city, scenery] : k_Visits) {
        const auto ordered = std::chrono::steady_clock::now();
        play.Do(
            fmt::format("city {0}; until save.city == {0} within 20; until count {1} == 1 within 20; "
                        "until battle.started within 30",
                        city, scenery));
        device.DrawToWindow(renderer.BuildFrame(), window.Margin());
        window.Present();
        GraphicsDevice::Finish();
        slowest = std::max(slowest, MillisecondsSince(ordered));
    }
    LoneMeasurement::Print("city_change_ms", slowest);
    // One city is held at a time, so visiting more of them costs no more memory.
    LoneMeasurement::Print("cities_peak_rss_mb", LoneMeasurement::StatusMegabytes("VmHWM"));
}

const LoneMeasurement k_CityChange("city_change", &MeasureCityChange);

void CityChange(benchmark::State& state) {
    LoneMeasurement::RunInChild(state, "city_change");
}
BENCHMARK(CityChange)->Name("city_change")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
