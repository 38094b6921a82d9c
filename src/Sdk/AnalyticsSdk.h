#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "Engine/Core/Ambient.h"

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

/// Records what happens in the game. A call may throw.
class AnalyticsSdk : public Ambient<AnalyticsSdk> {
public:
    virtual ~AnalyticsSdk() = default;

    /// Tells whether the event is kept; one that is not is lost.
    virtual bool LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};
