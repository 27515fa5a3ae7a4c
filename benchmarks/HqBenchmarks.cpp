#include <numeric>

#include <benchmark/benchmark.h>

#include "benchmarks/HeavyBattle.h"
#include "benchmarks/LoneMeasurement.h"
#include "benchmarks/TurningGlobe.h"
#include "engine/os/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GraphicsDevice.h"

namespace {

constexpr int k_Width = 540;
constexpr int k_Height = 960;
constexpr int k_WarmUpFrames = 60;
constexpr int k_MeasuredFrames = 600;
constexpr int k_DrawnFrames = 300;

/// The globe's frames without drawing: the turn, the pins, update and layout, and the batching of the picture.
void GlobeFrames(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        TurningGlobe globe;
        Renderer renderer;
        for (int frame = 0; frame < k_WarmUpFrames; ++frame) globe.Step();
        double milliseconds = 0;
        for (int frame = 0; frame < k_MeasuredFrames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            globe.Step();
            renderer.BuildFrame();
            milliseconds += MillisecondsSince(start);
        }
        state.counters["hq_frame_cpu_ms"] = milliseconds / k_MeasuredFrames;
        state.counters["hq_pins"] = globe.pinCount();
    }
}
BENCHMARK(GlobeFrames)->Name("hq_frame")->Iterations(1)->Unit(benchmark::kMillisecond);

/// The turning globe in a window at the size of a small phone, played, drawn and shown without waiting.
void MeasureGlobeWindow() {
    TurningGlobe globe(k_Width, k_Height);
    Window window(Window::Unseen{k_Width, k_Height});
    GraphicsDevice device;
    Renderer renderer;
    const auto playAndDraw = [&] {
        globe.Step();
        device.DrawToWindow(renderer.BuildFrame(), window.Margin());
        window.Present();
        GraphicsDevice::Finish();
    };
    for (int frame = 0; frame < k_WarmUpFrames; ++frame) playAndDraw();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < k_DrawnFrames; ++frame) playAndDraw();
    LoneMeasurement::Print("hq_window_fps", k_DrawnFrames / (MillisecondsSince(start) / 1000));
}

const LoneMeasurement k_GlobeWindow("hq_window", &MeasureGlobeWindow);

void GlobeInWindow(benchmark::State& state) {
    LoneMeasurement::RunInChild(state, "hq_window");
}
BENCHMARK(GlobeInWindow)->Name("hq_window")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
