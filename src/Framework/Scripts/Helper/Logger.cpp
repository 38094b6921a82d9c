#include "Framework/Scripts/Helper/Logger.h"

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"
#include "Framework/Scripts/Extensions/ColorExtension.h"

namespace Framework::Logger {
namespace {

std::string NameOf(const Object& context) {
    if (const auto* object = dynamic_cast<const SceneObject*>(&context)) return object->Name();
    if (const auto* component = dynamic_cast<const Component*>(&context)) return component->Owner().Name();
    if (const auto* asset = dynamic_cast<const Asset*>(&context)) return asset->Name();
    return TypeName(typeid(context));
}

}  // namespace

std::string FormatMessage(const Message& message, const Handle<Object>& context, std::optional<Color> color) {
    if (!message.text) return {};
    const std::string text = context ? fmt::format("[{}] {}", NameOf(*context), *message.text) : *message.text;
    return color ? fmt::format("<color=#{}>{}</color>", ColorExtension::ToHtmlStringRGB(*color), text) : text;
}

void Log(const Message& message, const Handle<Object>& context, std::optional<Color> color) {
    ::Log::Info(FormatMessage(message, context, color));
}

void LogWarning(const Message& message, const Handle<Object>& context, std::optional<Color> color) {
    ::Log::Warning(FormatMessage(message, context, color));
}

void LogError(const Message& message, const Handle<Object>& context, std::optional<Color> color) {
    ::Log::Error(FormatMessage(message, context, color));
}

}  // namespace Framework::Logger
