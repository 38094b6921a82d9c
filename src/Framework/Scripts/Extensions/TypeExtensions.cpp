#include "Framework/Scripts/Extensions/TypeExtensions.h"

#include <algorithm>
#include <string_view>

namespace Framework::TypeExtensions {
namespace {

template <class Test>
bool AnyInLineage(const TypeInfo& type, Test test) {
    if (test(type)) return true;
    const auto* record = type.As<TypeShape::Record>();
    return record && std::ranges::any_of(record->bases, [&](TypeGetter base) { return AnyInLineage(base(), test); });
}

/// "Outer<int>.Inner" of "Outer<int>.Inner<float>", and the whole name when it does not end in arguments.
std::string_view WithoutArguments(std::string_view name) {
    int depth = 0;
    for (std::size_t at = name.size(); at-- > 0;) {
        depth += (name[at] == '>') - (name[at] == '<');
        if (depth == 0) return name[at] == '<' ? name.substr(0, at) : name;
    }
    return name;
}

bool IsInSystemNamespace(const TypeInfo& type) {
    return type.name.starts_with("System") && WithoutArguments(type.name).find('.') != std::string_view::npos;
}

bool IsCustomSerializable(const TypeInfo& type) {
    return !GetSerializedFields(type).empty() && !IsInSystemNamespace(type);
}

}  // namespace

GenericDefinition::GenericDefinition(const std::type_info& tag) {
    const std::string tagName = TypeName(tag);
    const std::size_t start = tagName.find('<') + 1;
    _name = tagName.substr(start, tagName.rfind('>') - start);
}

bool GenericDefinition::Defines(const TypeInfo& type) const {
    return WithoutArguments(type.name) == _name;
}

bool IsEngineSerializable(const TypeInfo& type) {
    if (const auto* record = type.As<TypeShape::Record>()) {
        const bool isEngineObject = record->cast != nullptr;
        return !record->isAbstract && (IsCustomSerializable(type) || isEngineObject);
    }
    // Every other shape is an enumeration, a primitive or one of the engine's own value types.
    return !type.As<TypeShape::List>();
}

bool InheritsFrom(const TypeInfo& typeToCheck, const TypeInfo& baseType) {
    return AnyInLineage(typeToCheck, [&](const TypeInfo& type) { return *type.id == *baseType.id; });
}

bool InheritsFrom(const TypeInfo& typeToCheck, const GenericDefinition& baseType) {
    return IsSubclassOfRawGeneric(typeToCheck, baseType);
}

bool IsSubclassOfRawGeneric(const TypeInfo& typeToCheck, const GenericDefinition& generic) {
    return AnyInLineage(typeToCheck, [&](const TypeInfo& type) { return generic.Defines(type); });
}

std::span<const FieldInfo> GetSerializedFields(const TypeInfo& type) {
    const auto* record = type.As<TypeShape::Record>();
    return record ? std::span(record->fields) : std::span<const FieldInfo>();
}

}  // namespace Framework::TypeExtensions
