#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <boost/mp11.hpp>

#include "Engine/Core/Errors.h"
#include "Engine/Types/Describe.h"

/// The names and numbers of a described enumeration. The dictionaries throw ArgumentError when a number has two names.
namespace Framework::EnumHelper {

/// Ascending, with the negative numbers last.
template <class T>
std::vector<int> ConvertToListInt() {
    std::vector<int> numbers;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
        [&numbers](auto enumerator) { numbers.push_back(static_cast<int>(enumerator.value)); });
    std::ranges::sort(numbers, std::less<std::uint32_t>());
    return numbers;
}

template <class T>
std::map<int, std::string> ConvertToDictionaryKeyInt() {
    std::map<int, std::string> names;
    for (const int number : ConvertToListInt<T>()) {
        const auto [entry, isNew] = names.emplace(number, EnumName(static_cast<T>(number)));
        if (!isNew) throw ArgumentError("The key " + entry->second + " has already been added.");
    }
    return names;
}

template <class T>
std::map<std::string, int> ConvertToDictionaryKeyString() {
    std::map<std::string, int> numbers;
    for (const auto& [number, name] : ConvertToDictionaryKeyInt<T>()) numbers.emplace(name, number);
    return numbers;
}

}  // namespace Framework::EnumHelper
