#pragma once

#include <string>

#include <fmt/core.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"

/// Logging and assertions. A format takes numbered places such as "{0}"; a message alone is written as it is.
namespace Common {

template <class... Args>
std::string Compose(const std::string& format, const Args&... args) {
    return sizeof...(args) == 0 ? format : fmt::format(fmt::runtime(format), args...);
}

template <class... Args>
void Log(const std::string& format, const Args&... args) {
    ::Log::Info(Compose(format, args...));
}

inline void LogWarning(const std::string& message, const SceneObject& context) {
    ::Log::Warning(message + " (" + context.Path() + ")");
}

template <class... Args>
void LogWarning(const SceneObject& context, const std::string& format, const Args&... args) {
    LogWarning(Compose(format, args...), context);
}

/// The warnings are logged when the condition is false.
inline void Warning(bool condition, const std::string& message) {
    if (!condition) ::Log::Warning(message);
}

inline void Warning(bool condition, const std::string& message, const SceneObject& context) {
    if (!condition) LogWarning(message, context);
}

template <class... Args>
void Warning(bool condition, const SceneObject& context, const std::string& format, const Args&... args) {
    if (!condition) LogWarning(context, format, args...);
}

/// Throws OperationError when the condition is false.
template <class... Args>
void Assert(bool condition, const std::string& format = "", const Args&... args) {
    if (!condition) throw OperationError(Compose(format, args...));
}

}  // namespace Common
