/*
 * Sends log lines to the handlers of Written, through Write(), which holds one lock for the whole
 * raise.
 */
#include "Engine/Core/Log.h"

#include <array>
#include <mutex>

#include "Engine/Core/Blame.h"

namespace Log {

Event<LogLevel, std::string_view> Written;

namespace {

void Write(LogLevel level, std::string_view text) {
    // Recursive, so that a handler of Written can itself log on the same thread without a
    // deadlock.
    static std::recursive_mutex mutex;
    const std::scoped_lock lock(mutex);
    Written.Raise(level, text);
}

}  // namespace

std::string Where::Text() const {
    return _object ? _object->LogName() + "." + std::string(_step) : std::string(_step);
}

std::string_view LevelName(LogLevel level) {
    constexpr std::array kNames = {"info", "warning", "error", "exception"};
    return kNames.at(static_cast<std::size_t>(level));
}

void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}

void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}

void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Exception(const std::exception& exception) {
    Write(LogLevel::Exception, exception.what());
}

void Exception(const std::exception& exception, const Where& where) {
    // Taken before Write(), whose handlers may note an exception of their own. The line then reads
    // "owner, on place: message".
    const auto handler = Blame::Take();
    Write(LogLevel::Exception, (handler ? *handler + ", on " : "") + where.Text() + ": " + exception.what());
}

}  // namespace Log
