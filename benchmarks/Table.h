#pragma once

#include <map>
#include <ostream>
#include <string>

#include <benchmark/benchmark.h>

/// Shows the runs as Google Benchmark does, on standard error, and at the end prints on standard output the table of
/// what the engine must reach, each figure a median of the repetitions.
class TableReporter final : public benchmark::ConsoleReporter {
public:
    TableReporter();

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Result {
        double seconds = 0;  ///< Per iteration.
        std::map<std::string, double> counters;
    };

    /// A run by its name, such as "crowd/10". Throws when it is missing.
    const Result& Get(const std::string& name) const;
    void PrintTable(std::ostream& out) const;

    std::map<std::string, Result> _medians;
    std::map<std::string, int> _repetitions;
};
