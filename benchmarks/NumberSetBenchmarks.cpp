/*
 * Times addition, multiplication and text conversion of NumberSet. Each benchmark hands its
 * operation to one shared loop, which walks two tables of seeded random operands.
 */
#include <array>

#include <benchmark/benchmark.h>

#include "engine/os/Random.h"
#include "game/core/NumberSet.h"

namespace {

constexpr size_t k_OperandCount = 4096;

/// Amounts from 1 to a few trillion, so that carries and gaps in notation come as irregularly as in a game.
std::array<NumberSet, k_OperandCount> Operands(uint64_t seed) {
    Random random(seed);
    std::array<NumberSet, k_OperandCount> operands;
    for (NumberSet& operand : operands) operand = NumberSet(random.Range(1.0f, 999.0f), random.Range(0, 5));
    return operands;
}

template <class Operation>
void Measure(benchmark::State& state, Operation operation) {
    // Fixed seeds give the same operands on each run, and building them ahead of the loop keeps
    // that cost out of the timing.
    const auto left = Operands(1);
    const auto right = Operands(2);
    size_t index = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        benchmark::DoNotOptimize(operation(left[index], right[index]));
        // After entry 4095 the index returns to 0, so the tables serve however many iterations the
        // library asks for.
        index = (index + 1) % k_OperandCount;
    }
}

void Add(benchmark::State& state) {
    Measure(state, [](NumberSet a, NumberSet b) { return a + b; });
}

void Multiply(benchmark::State& state) {
    Measure(state, [](NumberSet a, NumberSet b) { return a * b; });
}

void Text(benchmark::State& state) {
    Measure(state, [](NumberSet a, NumberSet) { return a.ToString(); });
}

}  // namespace

BENCHMARK(Add)->Name("number_add_ns");
BENCHMARK(Multiply)->Name("number_multiply_ns");
BENCHMARK(Text)->Name("number_text_ns");
