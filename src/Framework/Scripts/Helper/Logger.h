#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Color.h"
#include "Engine/Core/Handle.h"
#include "Framework/Scripts/Extensions/ItemText.h"

/// Log lines with the name of their owner and a colour in rich-text markup.
namespace Framework::Logger {

/// The text form of any value. Null is a missing message, which is logged as the empty text.
struct Message {
    Message(std::nullptr_t) {}
    Message(const char* value) : text(value ? std::optional<std::string>(value) : std::nullopt) {}
    template <class T>
    Message(const T& value) : text(ItemText::Of(value)) {}

    std::optional<std::string> text;
};

/// "<color=#FF0000>[Player] Saved</color>". The context is a scene object, a component or an asset.
std::string FormatMessage(const Message& message, const Handle<Object>& context = {}, std::optional<Color> color = {});

void Log(const Message& message, const Handle<Object>& context = {}, std::optional<Color> color = {});
void LogWarning(const Message& message, const Handle<Object>& context = {}, std::optional<Color> color = {});
void LogError(const Message& message, const Handle<Object>& context = {}, std::optional<Color> color = {});

/// Writes nothing, whatever the condition.
inline void LogAssert(bool /*condition*/, const Message&, const Handle<Object>& = {}, std::optional<Color> = {}) {}

}  // namespace Framework::Logger
