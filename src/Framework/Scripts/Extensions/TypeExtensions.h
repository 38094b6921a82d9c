#pragma once

#include <concepts>
#include <ranges>
#include <span>
#include <string>
#include <typeinfo>

#include "Engine/Types/TypeOf.h"

/// Questions about the engine's type descriptions.
namespace Framework::TypeExtensions {

/// A class template without its arguments.
class GenericDefinition {
public:
    template <template <class...> class Template>
    static GenericDefinition Of() {
        return GenericDefinition(typeid(Tag<Template>));
    }

    /// Whether the type is this template with some arguments.
    bool Defines(const TypeInfo& type) const;

private:
    template <template <class...> class>
    struct Tag {};

    explicit GenericDefinition(const std::type_info& tag);

    std::string _name;
};

/// Whether designers' files can store a field of this type as one value. A list is not counted as one.
bool IsEngineSerializable(const TypeInfo& type);

/// Also answers for the containers that have no description, such as dictionaries.
template <class T>
bool IsEngineSerializable() {
    if constexpr (std::ranges::range<T> && !std::same_as<T, std::string>) {
        return false;
    } else {
        return IsEngineSerializable(TypeOf<T>());
    }
}

/// A type also inherits from itself.
bool InheritsFrom(const TypeInfo& typeToCheck, const TypeInfo& baseType);
bool InheritsFrom(const TypeInfo& typeToCheck, const GenericDefinition& baseType);

/// Whether the type or one of its bases is made from that template.
bool IsSubclassOfRawGeneric(const TypeInfo& typeToCheck, const GenericDefinition& generic);

/// The fields that the type's description lists, public or not, in that order.
std::span<const FieldInfo> GetSerializedFields(const TypeInfo& type);

}  // namespace Framework::TypeExtensions
