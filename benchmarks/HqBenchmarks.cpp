/*
 * Measures the open headquarters in two ways: the processor's share of a frame within this
 * process, and the frame rate with real drawing in a child process. Both step the same scene and
 * run warm-up frames before the clock starts. The first sets its counters directly; the second
 * prints its figure, which the parent reads back and turns into a counter.
 */
#include <benchmark/benchmark.h>

#include "benchmarks/HeadquartersOverBattle.h"
#include "benchmarks/HeavyBattle.h"
#include "benchmarks/LoneMeasurement.h"
#include "engine/os/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GraphicsDevice.h"

namespace {

constexpr int k_Width = 540;
constexpr int k_Height = 960;
constexpr int k_WarmUpFrames = 60;
constexpr int k_MeasuredFrames = 600;
constexpr int k_DrawnFrames = 300;

/// The headquarters' frames without drawing: the spin, the pins, update and layout, and the batching of the picture.
void HeadquartersFrames(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        HeadquartersOverBattle hq;
        Renderer renderer;
        for (int frame = 0; frame < k_WarmUpFrames; ++frame) hq.Step();
        double milliseconds = 0;
        int frontPins = 0;
        for (int frame = 0; frame < k_MeasuredFrames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            hq.Step();
            renderer.BuildFrame();
            milliseconds += MillisecondsSince(start);
            // Counting comes after the clock has been read, so its cost stays out of the frame
            // time.
            frontPins += hq.frontPinCount();
        }
        // Checked before any counter is set, so a scene that stopped moving gives an error instead
        // of figures that look too good.
        if (!hq.isShown()) return state.SkipWithError("the headquarters closed or the globe stopped");
        state.counters["hq_frame_cpu_ms"] = milliseconds / k_MeasuredFrames;
        state.counters["hq_pins"] = hq.pinCount();
        // A mean over the frames: 1800 sightings in 600 frames give 3.
        state.counters["hq_front_pins"] = static_cast<double>(frontPins) / k_MeasuredFrames;
    }
}
BENCHMARK(HeadquartersFrames)->Name("hq_frame")->Iterations(1)->Unit(benchmark::kMillisecond);

/// The headquarters in a window at the size of a small phone, played, drawn and shown without waiting.
void MeasureHeadquartersWindow() {
    HeadquartersOverBattle hq(k_Width, k_Height);
    Window window(Window::Unseen{k_Width, k_Height});
    GraphicsDevice device;
    Renderer renderer;
    const auto playAndDraw = [&] {
        hq.Step();
        device.DrawToWindow(renderer.BuildFrame(), window.Margin());
        window.Present();
        GraphicsDevice::Finish();
    };
    for (int frame = 0; frame < k_WarmUpFrames; ++frame) playAndDraw();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < k_DrawnFrames; ++frame) playAndDraw();
    // 300 frames in 2500 ms give 300 / 2.5 = 120 frames per second.
    LoneMeasurement::Print("hq_window_fps", k_DrawnFrames / (MillisecondsSince(start) / 1000));
}

// Registers the function during static initialization; the name must equal the one passed to
// RunInChild below.
const LoneMeasurement k_HeadquartersWindow("hq_window", &MeasureHeadquartersWindow);

void HeadquartersInWindow(benchmark::State& state) {
    LoneMeasurement::RunInChild(state, "hq_window");
}
BENCHMARK(HeadquartersInWindow)->Name("hq_window")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
