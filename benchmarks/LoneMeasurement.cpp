/*
 * Runs registered functions in fresh copies of the program and collects what they print. Constants
 * at namespace scope fill a table of names before main; the parent starts itself with the option
 * and a name, and the child finds that entry and runs it. Figures travel as text over a pipe, and
 * the exit status tells whether they count.
 */
#include "benchmarks/LoneMeasurement.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

constexpr std::string_view k_Option = "--alone";

/// Each "name value" line of the child's output; other lines are ignored.
std::map<std::string, double> FiguresOf(const std::string& output) {
    std::map<std::string, double> figures;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name;
        double value = 0;
        std::string rest;
        // Takes exactly a name and a number: "boot 12.5" passes, "loaded 3 files" does not. A
        // repeated name keeps its last value.
        if (words >> name >> value && !(words >> rest)) figures[name] = value;
    }
    return figures;
}

/// The child's standard output, or nothing when it failed.
std::optional<std::string> RunChild(std::string_view name) {
    // The shell that runs the command would be /proc/self/exe to itself.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    // The quotes keep a path with spaces whole; the name is unquoted and must be a single shell
    // word.
    const std::string command = fmt::format("'{}' {} {}", program, k_Option, name);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string output;
    char buffer[4096];
    for (size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, read);
    return pclose(pipe) == 0 ? std::optional(output) : std::nullopt;
}

}  // namespace

LoneMeasurement::LoneMeasurement(std::string_view name, Function run) {
    // The table keeps only a view of the name, so its characters must outlive the table, as a
    // string literal's do.
    All()[name] = run;
}

std::map<std::string_view, LoneMeasurement::Function>& LoneMeasurement::All() {
    // Created on first use, so constants in different source files can register in any order.
    static std::map<std::string_view, Function> all;
    return all;
}

std::optional<int> LoneMeasurement::RunIfAsked(int argc, char** argv) {
    if (argc != 3 || argv[1] != k_Option) return std::nullopt;
    const auto found = All().find(argv[2]);
    if (found == All().end()) {
        std::fprintf(stderr, "benchmarks: there is no lone measurement \"%s\"\n", argv[2]);
        return EXIT_FAILURE;
    }
    // An exception becomes a failing exit status, which makes RunChild drop the output.
    try {
        found->second();
        return EXIT_SUCCESS;
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "benchmarks: %s\n", exception.what());
        return EXIT_FAILURE;
    }
}

void LoneMeasurement::RunInChild(benchmark::State& state, std::string_view name, int runs) {
    for ([[maybe_unused]] const auto iteration : state) {
        std::map<std::string, std::vector<double>> figures;
        for (int run = 0; run < runs; ++run) {
            const std::optional<std::string> output = RunChild(name);
            if (!output) {
                const std::string error = fmt::format("it failed; run benchmarks --alone {}", name);
                return state.SkipWithError(error.c_str());
            }
            for (const auto& [figure, value] : FiguresOf(*output)) figures[figure].push_back(value);
        }
        for (auto& [figure, values] : figures) {
            std::ranges::sort(values);
            // The middle of the sorted values: index 1 of three runs, and the larger of two.
            state.counters[figure] = values[values.size() / 2];
        }
    }
}

void LoneMeasurement::Print(std::string_view name, double value) {
    fmt::print("{} {:.3f}\n", name, value);
    std::fflush(stdout);
}

double LoneMeasurement::StatusMegabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon must follow at once, so a key that merely begins a longer one does not match.
        if (line.starts_with(key) && line.size() > key.size() && line[key.size()] == ':') {
            // The kernel reports kB, so 204800 becomes 200; stod skips the leading blanks and
            // stops before the unit.
            return std::stod(line.substr(key.size() + 1)) / 1024;
        }
    }
    throw std::runtime_error(fmt::format("/proc/self/status has no {}", key));
}
