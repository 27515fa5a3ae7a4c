#pragma once

#include <map>
#include <string>
#include <string_view>

namespace benchmark {
class State;
}

/// A measurement that needs a fresh process: a first start, or the peak of a process's memory. The benchmark program
/// runs itself as `benchmarks --alone NAME`, and the child prints a "name value" line for each figure.
///
/// Define one at namespace scope: `const LoneMeasurement k_Boot("boot", &MeasureBoot);`
struct LoneMeasurement {
    using Function = void (*)();

    LoneMeasurement(std::string_view name, Function run);

    /// Runs the one that the command line asks for and gives the exit status; nothing when it asks for none.
    static std::optional<int> RunIfAsked(int argc, char** argv);
    /// Runs one in a child process `runs` times and reports the median of each figure as a counter.
    static void RunInChild(benchmark::State& state, std::string_view name, int runs = 1);
    /// For a child: prints one figure.
    static void Print(std::string_view name, double value);
    /// A figure of /proc/self/status, such as "VmHWM", in megabytes.
    static double StatusMegabytes(std::string_view key);

private:
    static std::map<std::string_view, Function>& All();
};
