#include <algorithm>
#include <numeric>

#include <benchmark/benchmark.h>

#include "benchmarks/Allocations.h"
#include "benchmarks/HeavyBattle.h"
#include "engine/render/Renderer.h"

namespace {

constexpr int k_FramesPerSecond = 60;
constexpr int k_MeasuredFrames = 20 * k_FramesPerSecond;
constexpr int k_UnitFactor = 10;

/// A screen effect also draws once per half-resolution blur step before it paints.
int DrawCalls(const DrawList& list) {
    int calls = 0;
    for (const DrawBatch& batch : list.batches()) {
        const bool blurs = batch.kind == DrawBatch::Kind::ScreenPass && batch.pass.effect == ScreenPass::Effect::Blur;
        calls += blurs ? 3 : 1;
    }
    return calls;
}

/// What a stretch of frames cost, each frame being its update and layout followed by the batching of its picture.
struct Frames {
    std::vector<double> frameMilliseconds;
    double worldMilliseconds = 0;
    double drawCalls = 0;
    double allocations = 0;
    double units = 0;

    double MeanMilliseconds() const {
        return std::accumulate(frameMilliseconds.begin(), frameMilliseconds.end(), 0.0) /
               static_cast<double>(frameMilliseconds.size());
    }

    double Percentile(double share) const {
        std::vector<double> sorted = frameMilliseconds;
        std::ranges::sort(sorted);
        return sorted[std::min(sorted.size() - 1, static_cast<size_t>(share * static_cast<double>(sorted.size())))];
    }
};

Frames Measure(HeavyBattle& battle, Renderer& renderer, int count) {
    using std::chrono::steady_clock;
    Frames frames;
    int unitCounts = 0;
    for (int frame = 0; frame < count; ++frame) {
        const std::uint64_t allocationsBefore = Allocations::OnThisThread();
        const steady_clock::time_point start = steady_clock::now();
        battle.play().RunFrames();
        frames.worldMilliseconds += MillisecondsSince(start);
        const DrawList& list = renderer.BuildFrame();
        frames.frameMilliseconds.push_back(MillisecondsSince(start));
        frames.allocations += static_cast<double>(Allocations::OnThisThread() - allocationsBefore);
        frames.drawCalls += DrawCalls(list);
        // Counting is slow, so it happens outside the measured time and only once a second.
        if (frame % k_FramesPerSecond == 0) {
            frames.units += HeavyBattle::CountFightingUnits();
            ++unitCounts;
        }
    }
    frames.drawCalls /= count;
    frames.allocations /= count;
    frames.units /= unitCounts;
    return frames;
}

/// The heavy battle without drawing, and then with ten times its units.
void HeavyBattleFrames(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        HeavyBattle battle;
        Renderer renderer;
        // A renderer's first frame fills its lists and caches, which cost it ten frames' time; every later frame
        // finds them ready.
        renderer.BuildFrame();
        const Frames usual = Measure(battle, renderer, k_MeasuredFrames);
        battle.SetUnitFactor(battle.unitFactor() * k_UnitFactor);
        const Frames crowded = Measure(battle, renderer, k_MeasuredFrames / 2);

        const double gameSeconds = static_cast<double>(k_MeasuredFrames) / k_FramesPerSecond;
        state.counters["battle_speed"] = gameSeconds / (usual.worldMilliseconds / 1000);
        state.counters["frame_cpu_ms"] = usual.MeanMilliseconds();
        state.counters["frame_p99_ms"] = usual.Percentile(0.99);
        state.counters["frame_draw_calls"] = usual.drawCalls;
        state.counters["frame_allocations"] = usual.allocations;
        state.counters["heavy_battle_units"] = usual.units;
        state.counters["heavy_battle_unit_factor"] = battle.unitFactor() / k_UnitFactor;
        state.counters["battle_scaling"] = crowded.MeanMilliseconds() / usual.MeanMilliseconds();
        state.counters["battle_scaling_units"] = crowded.units / usual.units;
    }
}
BENCHMARK(HeavyBattleFrames)->Name("heavy_battle")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
