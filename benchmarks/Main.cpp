// Prints one "name value" line for each budget.
//
// A benchmark named by its budget, such as ->Name("number_add_ns"), reports the real time of one iteration in the unit
// that ends its name. One that sets counters reports each of those by its own name instead. `benchmarks --alone NAME`
// runs one measurement that needs a process of its own (see LoneMeasurement.h).

#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "benchmarks/LoneMeasurement.h"

namespace {

double UnitsPerSecond(const std::string& name) {
    if (name.ends_with("_ns")) return 1e9;
    if (name.ends_with("_us")) return 1e6;
    if (name.ends_with("_ms")) return 1e3;
    return 1;
}

class BudgetReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) Report(run);
    }

    bool failed() const { return m_Failed; }

private:
    void Report(const Run& run) {
        const std::string& name = run.run_name.function_name;
        if (run.error_occurred) {
            GetErrorStream() << name << " failed: " << run.error_message << '\n';
            m_Failed = true;
        } else if (run.counters.empty()) {
            Print(name, run.real_accumulated_time / static_cast<double>(run.iterations) * UnitsPerSecond(name));
        } else {
            for (const auto& [counterName, counter] : run.counters) Print(counterName, counter.value);
        }
    }

    void Print(const std::string& name, double value) {
        GetOutputStream() << fmt::format("{} {:.3f}\n", name, value) << std::flush;
    }

    bool m_Failed = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> status = LoneMeasurement::RunIfAsked(argc, argv)) return *status;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    BudgetReporter reporter;
    const bool ranAny = benchmark::RunSpecifiedBenchmarks(&reporter) > 0;
    benchmark::Shutdown();
    return ranAny && !reporter.failed() ? 0 : 1;
}
