#include <benchmark/benchmark.h>

#include "benchmarks/CityTour.h"
#include "benchmarks/HeavyBattle.h"
#include "benchmarks/LoneMeasurement.h"
#include "engine/os/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GraphicsDevice.h"

namespace {

/// From the order to go to another city to the first picture of the battle there, once its start has run, on the fake
/// clock, so that fades cost only the work of their frames. The slowest change counts.
void MeasureCityChange() {
    Window window{Window::Unseen{720, 1280}};
    GraphicsDevice device;
    Renderer renderer;
    Playthrough play({.name = "city_change", .printsLog = false}, Carried{});
    play.Do("start save tests/saves/cities_open.json; include tests/play/enter.steps; until enemy.hittable within 30");
    double slowest = 0;
    // Each city is entered twice, the second time with its bundles cached, as a player who comes back would.
    for (int round = 0; round < 2; ++round) {
        for (const CityOnTour& stop : k_CityTour) {
            const auto ordered = std::chrono::steady_clock::now();
            TravelTo(play, stop);
            device.DrawToWindow(renderer.BuildFrame(), window.Margin());
            window.Present();
            GraphicsDevice::Finish();
            slowest = std::max(slowest, MillisecondsSince(ordered));
        }
    }
    LoneMeasurement::Print("city_change_ms", slowest);
}

const LoneMeasurement k_CityChange("city_change", &MeasureCityChange);

void CityChange(benchmark::State& state) {
    LoneMeasurement::RunInChild(state, "city_change");
}
BENCHMARK(CityChange)->Name("city_change")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
