#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"

/// Keeps what is logged while it lives.
class LogRecorder : public Object {
public:
    LogRecorder() {
        Log::Written.Add(this, [this](LogLevel level, std::string_view text) {
            (level == LogLevel::Exception ? _exceptions : lines).emplace_back(text);
        });
    }

    std::vector<std::string> TakeExceptions() { return std::exchange(_exceptions, {}); }

    /// Everything but the exceptions.
    std::vector<std::string> lines;

private:
    std::vector<std::string> _exceptions;
};
