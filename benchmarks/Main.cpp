// benchmarks [--table] [Google Benchmark's options]: measures the engine and the game against a bare SDL2 program.
// With --table, repeats each benchmark five times, interleaved, and ends with the table of what must be reached.
// benchmarks --tour: plays every screen and model once in a window, for the peak memory benchmark to measure.

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "Table.h"
#include "Tour.h"

namespace {

int PlayTour() {
    WindowedGame game;
    game.WalkToHome();
    Tour::VisitEverything(game);
    return 0;
}

int RunBenchmarks(int argc, char** argv) {
    std::vector<char*> arguments{argv[0]};
    const bool table = argc > 1 && std::strcmp(argv[1], "--table") == 0;
    std::string repetitions = "--benchmark_repetitions=5";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    if (table) arguments.insert(arguments.end(), {repetitions.data(), interleaving.data(), aggregates.data()});
    arguments.insert(arguments.end(), argv + (table ? 2 : 1), argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;
    if (table) {
        TableReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 2 && std::strcmp(argv[1], "--tour") == 0) return PlayTour();
        return RunBenchmarks(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "benchmarks: " << error.what() << '\n';
        return 1;
    }
}
