#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include "Engine/Core/Event.h"

enum class LogLevel { Info, Warning, Error, Exception };

namespace Log {

/// Raised for every line, on the thread that wrote it, one line at a time.
extern Event<LogLevel, std::string_view> Written;

/// "info", "warning", "error" or "exception".
std::string_view LevelName(LogLevel level);

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Exception(const std::exception& exception);

/// Runs a step whose failure must not stop its caller: an exception is logged and goes no further.
template <class Step>
void Contain(Step&& step) {
    try {
        std::forward<Step>(step)();
    } catch (const std::exception& exception) {
        Exception(exception);
    }
}

}  // namespace Log
