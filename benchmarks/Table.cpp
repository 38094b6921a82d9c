/*
 * Keeps one result per benchmark while the library reports its runs, then divides those results by
 * the figures of a bare baseline to show what the engine costs. ReportRuns fills the two maps
 * under the same name, Get reads them, and PrintTable turns them into rows once Finalize is
 * called. A result that was not measured throws out of PrintTable, and Finalize turns that into a
 * closing message, so a filtered run still ends normally.
 */
#include "Table.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include <fmt/core.h>
#include <fmt/ostream.h>

namespace {

constexpr double kMebibyte = 1024. * 1024;

// Function name "crowd" with args "10" gives "crowd/10", the form that Get is asked for; without
// args no slash is added.
std::string NameOf(const benchmark::BenchmarkReporter::Run& run) {
    return run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
}

/// A row: what is measured, the figure, the limit, and whether it holds.
void Row(std::ostream& out, const std::string& what, double figure, const std::string& unit, double limit) {
    // The limit itself still passes, so a limit of 0 is met by exactly 0. A ratio that is not a
    // number compares false and shows as "NO".
    const bool holds = figure <= limit;
    fmt::print(out, "| {:<58} | {:>9.3f} {:<6} | {:>7} {:<6} | {:<4} |\n", what, figure, unit,
               fmt::format("{:g}", limit), unit, holds ? "yes" : "NO");
}

}  // namespace

TableReporter::TableReporter() : ConsoleReporter(OO_Defaults) {
    SetOutputStream(&std::cerr);
    SetErrorStream(&std::cerr);
}

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        // With several repetitions the median aggregate is kept and the single repetitions are
        // passed over. A benchmark run once has no aggregates, so its only run stands in for the
        // median.
        const bool isMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const bool isOnly = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        if (!isMedian && !isOnly) continue;
        Result& result = _medians[NameOf(run)];
        // The accumulated time spans the run's iterations: 3 s over 200 iterations is 0.015 s
        // each.
        result.seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
        for (const auto& [name, counter] : run.counters) result.counters[name] = counter.value;
        _repetitions[NameOf(run)] = static_cast<int>(run.repetitions);
    }
}

const TableReporter::Result& TableReporter::Get(const std::string& name) const {
    const auto found = _medians.find(name);
    if (found == _medians.end()) throw std::runtime_error("No figure for " + name);
    return found->second;
}

void TableReporter::Finalize() {
    ConsoleReporter::Finalize();
    try {
        // Rows go out one by one, so those printed before a missing figure stay above the message.
        PrintTable(std::cout);
    } catch (const std::exception& error) {
        std::cout << "The table is incomplete: " << error.what() << " (run every benchmark to have it all).\n";
    }
}

void TableReporter::PrintTable(std::ostream& out) const {
    // Fetched before anything is printed, because the frame rows are ratios to it.
    const double bareFrame = Get("reference_scene/bare").seconds;
    const char* renderer = std::getenv("SDL_RENDER_DRIVER");
    fmt::print(
        out, "\nBare SDL2 frame of the reference scene: {:.3f} ms with the {} renderer. Medians of {} repetitions.\n\n",
        bareFrame * 1000, renderer ? renderer : "default", _repetitions.at("reference_scene/bare"));
    fmt::print(out, "| {:<58} | {:<16} | {:<14} | {:<4} |\n", "what", "measured", "must reach", "met");
    fmt::print(out, "|{:-<60}|{:-<18}|{:-<16}|{:-<6}|\n", "", "", "", "");
    Row(out, "reference scene in the engine, time per frame", Get("reference_scene/engine").seconds / bareFrame,
        "x bare", 1.15);
    Row(out, "the game, from launch to its first frame", Get("launch/game").seconds / Get("launch/bare").seconds,
        "x bare", 1.3);
    for (const char* moment : {"held_fire", "long_puff", "thunder", "gallery_scroll"}) {
        const Result& busy = Get(std::string("busy/") + moment);
        // The division gives a plain ratio only while the counter is in seconds, like bareFrame. A
        // missing counter throws from at() and ends the table as a missing run does.
        Row(out, fmt::format("{}: 99th percentile of whole frames", moment), busy.counters.at("frame_p99") / bareFrame,
            "x bare", 4);
        Row(out, fmt::format("{}: 99th percentile without drawing", moment), busy.counters.at("step_p99") / bareFrame,
            "x bare", 0.05);
    }
    Row(out, "first opening of a gallery or a toy, longest frame",
        Get("first_openings").counters.at("longest_frame") / bareFrame, "x bare", 10);
    const Result& idle = Get("idle_allocations");
    Row(out, fmt::format("heap allocations in an idle frame at home, most of {:.0f}", idle.counters.at("idle_frames")),
        idle.counters.at("most_in_an_idle_frame"), "", 0);
    const double bareMemory = Get("peak_memory/bare").counters.at("bytes");
    // The row shows a difference, not a ratio: 200 MiB against a bare 120 MiB gives 80, within the
    // limit of 96.
    Row(out, fmt::format("peak memory, every screen and model, above bare's {:.0f} MiB", bareMemory / kMebibyte),
        (Get("peak_memory/game").counters.at("bytes") - bareMemory) / kMebibyte, "MiB", 96);
    // Cost that grows in step with the objects would give 10, so 12 allows a fifth more.
    Row(out, "ten times the objects, tweens and particles", Get("crowd/10").seconds / Get("crowd/1").seconds, "x time",
        12);
}
