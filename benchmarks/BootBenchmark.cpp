#include <benchmark/benchmark.h>

#include "benchmarks/HeavyBattle.h"
#include "benchmarks/LoneMeasurement.h"
#include "engine/os/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GraphicsDevice.h"

namespace {

constexpr int k_Runs = 3;

/// The picture of the moment, which also uploads whatever it shows for the first time.
void Show(Window& window, GraphicsDevice& device, Renderer& renderer) {
    device.DrawToWindow(renderer.BuildFrame(), window.Margin());
    window.Present();
    GraphicsDevice::Finish();
}

/// A first start in a fresh process, on the fake clock: fades and waits cost only the work of their frames.
void MeasureBoot() {
    using std::chrono::steady_clock;
    const steady_clock::time_point start = steady_clock::now();
    Window window{Window::Unseen{720, 1280}};
    GraphicsDevice device;
    Renderer renderer;
    Playthrough play({.name = "boot", .printsLog = false}, Carried{});
    play.Do("start save tests/saves/heavy_battle.json; until visible StartButton within 20");
    Show(window, device, renderer);
    LoneMeasurement::Print("boot_title_ms", MillisecondsSince(start));

    play.Do("until tappable StartButton");
    const steady_clock::time_point tapped = steady_clock::now();
    play.Do("tap StartButton; until scene == InGame within 20; until enemy.hittable within 20");
    Show(window, device, renderer);
    LoneMeasurement::Print("boot_battle_ms", MillisecondsSince(tapped));
}

const LoneMeasurement k_Boot("boot", &MeasureBoot);

void Boot(benchmark::State& state) {
    LoneMeasurement::RunInChild(state, "boot", k_Runs);
}
BENCHMARK(Boot)->Name("boot")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
