#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Core/Event.h"

enum class LogLevel { Info, Warning, Error, Exception };

namespace Log {

/// Raised for every line, on the thread that wrote it, one line at a time.
extern Event<LogLevel, std::string_view> Written;

/// "info", "warning", "error" or "exception".
std::string_view LevelName(LogLevel level);

/// Where a step runs, as an exception's line begins: "Home/Game/Breacher GunController.OnFrame". It keeps only a
/// pointer and a view, and is spelled out only when the step fails, so that the usual path builds no text.
class Where {
public:
    /// A handler, routine or tween of the object, which is named by its LogName(). When the step raised an event whose
    /// handler failed, the handler's owner is named first, as the code that failed.
    Where(const Object* object, std::string_view step) : _object(object), _step(step) {}
    /// A step of the engine's own, with its class: "Gizmos.Drawing".
    explicit Where(std::string_view step) : _step(step) {}

    std::string Text() const;

private:
    const Object* _object = nullptr;
    std::string_view _step;
};

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Exception(const std::exception& exception);
/// The place, a colon and the exception's message.
void Exception(const std::exception& exception, const Where& where);

/// Runs a step whose failure must not stop its caller: an exception is logged and goes no further.
template <class Step>
void Contain(Step&& step) {
    try {
        std::forward<Step>(step)();
    } catch (const std::exception& exception) {
        Exception(exception);
    }
}

/// The same, with the place of the step at the start of the logged line.
template <class Step>
void Contain(const Where& where, Step&& step) {
    try {
        std::forward<Step>(step)();
    } catch (const std::exception& exception) {
        Exception(exception, where);
    }
}

}  // namespace Log
