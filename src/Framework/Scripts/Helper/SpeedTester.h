#pragma once

#include <chrono>
#include <map>
#include <string>

#include <fmt/core.h>

#include "Engine/Core/Log.h"

namespace Framework {

/// Named stopwatches. They measure the machine's own time, which also passes within a frame.
class SpeedTester {
public:
    /// A test that is running starts over.
    static void StartTest(const std::string& testID) { _speedTestDict[testID] = {testID, Stopwatch::now()}; }

    /// Logs the milliseconds since the test's start. One that is not running is ignored.
    static void EndTest(const std::string& testID) {
        const auto entry = _speedTestDict.extract(testID);
        if (!entry) return;
        const auto elapsed = std::chrono::floor<std::chrono::milliseconds>(Stopwatch::now() - entry.mapped().timer);
        Log::Info(fmt::format("{} took {} ms", entry.mapped().testID, elapsed.count()));
    }

private:
    using Stopwatch = std::chrono::steady_clock;

    struct SpeedTestItem {
        std::string testID;
        Stopwatch::time_point timer;
    };

    static inline std::map<std::string, SpeedTestItem> _speedTestDict;
};

}  // namespace Framework
