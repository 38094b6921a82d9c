#pragma once

#include <string>
#include <typeinfo>

#include <fmt/core.h>

#include "Engine/Core/Object.h"
#include "Engine/Types/Describe.h"

/// How containers write their items, whatever type those have.
namespace Framework::ItemText {

/// Without namespaces or template arguments.
template <class T>
std::string SimpleTypeName() {
    std::string name = TypeName(typeid(T));
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind('.') + 1);
}

/// An item that has no text form of its own is shown by the name of its type.
template <class T>
std::string Of(const T& item) {
    if constexpr (boost::describe::has_describe_enumerators<T>::value) {
        return EnumName(item);
    } else if constexpr (requires { item.ToString(); }) {
        return item.ToString();
    } else if constexpr (fmt::is_formattable<T>::value) {
        return fmt::format("{}", item);
    } else {
        return SimpleTypeName<T>();
    }
}

}  // namespace Framework::ItemText
